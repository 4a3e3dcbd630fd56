#include "app/Launch.h"

#include <cstdio>
#include <vector>

#include "app/HeadlessRunner.h"
#include "engine/assets/Validator.h"
#include "engine/core/Log.h"

namespace gw {

bool needsWindow(const Options& options) {
    return !options.screenshot.empty() || options.benchFrames.has_value();
}

void reportNoWindow(const Options& options, const std::string& reason) {
    Log::warning("groundwork: " + reason +
                 (needsWindow(options) ? "; nothing to show or time without a window"
                                       : "; running headless instead"));
}

int launch(int argc, char** argv, const WindowFrontEnd& window) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const ParseResult parsed = parseCommandLine(args);
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "groundwork: %s\n\n%s", parsed.error.c_str(), usageText().c_str());
        return 2;
    }
    const Options& options = parsed.options;
    if (options.help) {
        std::fputs(usageText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("groundwork %s\n", GW_VERSION);
        return 0;
    }
    // --validate [DIR] checks the folder given, else the one --assets names, else the built-in one.
    if (options.validate)
        return runValidator(!options.validateDir.empty() ? options.validateDir : options.assetsDir);
    if (!options.headless) {
        if (const std::optional<int> status = window(options)) return *status;
        if (needsWindow(options)) return 1;
    }
    return HeadlessRunner(options).run();
}

}  // namespace gw
