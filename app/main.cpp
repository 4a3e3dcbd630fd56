#include <cstdio>
#include <string>
#include <vector>

#include "app/CommandLine.h"
#include "app/DesktopRunner.h"
#include "app/HeadlessRunner.h"
#include "engine/assets/Validator.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const gw::ParseResult parsed = gw::parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "groundwork: %s\n\n%s", parsed.error.c_str(), gw::usageText().c_str());
        return 2;
    }
    const gw::Options& options = parsed.options;
    if (options.help) {
        std::fputs(gw::usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("groundwork %s\n", GW_VERSION);
        return 0;
    }
    // --validate [DIR] checks the folder given, else the one --assets names, else the built-in one.
    if (options.validate)
        return gw::runValidator(!options.validateDir.empty() ? options.validateDir
                                                             : options.assetsDir);
    if (!options.headless) {
        gw::DesktopRunner desktop(options);
        if (desktop.open()) return desktop.run();
        if (!options.screenshot.empty() || options.benchFrames) return 1;
    }
    return gw::HeadlessRunner(options).run();
}
