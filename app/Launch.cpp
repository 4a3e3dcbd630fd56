#include "app/Launch.h"

#include <cstdio>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "app/HeadlessRunner.h"
#include "engine/assets/Assets.h"
#include "engine/assets/BuildList.h"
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

// --scene and --level against the build's scene list. A list that cannot be read is left to
// the game's start, which says what is wrong with it.
std::string checkAgainstBuild(const Options& options) {
    if (!options.scene && !options.level) return "";
    if (!options.assetsDir.empty()) Assets::setRoot(options.assetsDir);
    LoadErrors errors;
    const std::vector<BuildList::Scene> scenes = BuildList::read(errors);
    if (scenes.empty()) return "";
    return checkStartScene(options, static_cast<int>(scenes.size()));
}

namespace {

// A scene load reads files and fills arenas of a few hundred kB that live only until the load
// ends. glibc hands out blocks from 128 kB up as fresh mappings and unmaps them when freed, so
// each one was page-faulted in anew (a construction level's run: a seventh of its faults); kept
// on the heap up to 4 MB, they are reused. The heap is handed back past 16 MB free at its top.
void keepFreedBlocks() {
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, 4 << 20);
    mallopt(M_TRIM_THRESHOLD, 16 << 20);
#endif
}

}  // namespace

int launch(int argc, char** argv, const WindowFrontEnd& window) {
    keepFreedBlocks();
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
    if (std::string refused = checkAgainstBuild(options); !refused.empty()) {
        std::fprintf(stderr, "groundwork: %s\n\n%s", refused.c_str(), usageText().c_str());
        return 2;
    }
    if (!options.headless) {
        if (const std::optional<int> status = window(options)) return *status;
        if (needsWindow(options)) return 1;
    }
    return HeadlessRunner(options).run();
}

}  // namespace gw
