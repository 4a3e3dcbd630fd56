#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gw {

// What the command line asked for.
struct Options {
    bool help = false;
    bool version = false;
    bool headless = false;
    std::optional<int64_t> frames;  // --frames N
    std::optional<double> seconds;  // --seconds S
    double frameTime = 1.0 / 60.0;  // --frame-time S (headless virtual frame length)
    uint64_t seed = 0;
    bool seedSet = false;
    std::string dataDir;       // --data-dir DIR ("" = the default data folder)
    std::string assetsDir;     // --assets DIR ("" = the built-in assets folder)
    std::optional<int> scene;  // --scene N: start at this build index instead of boot
    std::optional<int> level;  // --level N: the level index the mode scene reads
    std::string validateDir;   // --validate [DIR]
    bool validate = false;
    std::string scenario;                // --scenario FILE ("-" = standard input)
    std::string ads;                     // --ads KEY=VALUE,...
    std::string screenshot;              // --screenshot FILE: write a PNG of the window, then quit
    double screenshotAfter = 0.0;        // --after S: seconds of real time before the screenshot
    std::optional<int64_t> benchFrames;  // --bench-frames N: time N frames in the window
    bool verbose = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: the command line was refused, say why
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
std::string usageText();

}  // namespace gw
