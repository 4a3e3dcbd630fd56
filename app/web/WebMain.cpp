#include <cstdio>
#include <string>
#include <vector>

#include "app/Launch.h"
#include "app/web/WebRunner.h"

// The browser front end: the page passes the command line (web/index.html builds it from the
// address: a scenario, a start scene, timed frames). The game outlives main(): the browser
// runs its frames after main returns.
int main(int argc, char** argv) {
    static const gw::ParseResult parsed =
        gw::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "groundwork: %s\n", parsed.error.c_str());
        return 2;
    }
    if (const std::string refused = gw::checkAgainstBuild(parsed.options); !refused.empty()) {
        std::fprintf(stderr, "groundwork: %s\n", refused.c_str());
        return 2;
    }
    static gw::WebRunner runner(parsed.options);
    const int status = runner.start();
    // A scenario's result, for whoever reads the page's console (the browser test).
    if (!parsed.options.scenario.empty()) std::printf("scenario: exit status %d\n", status);
    std::fflush(stdout);
    return status;
}
