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
    std::optional<int> level;  // --level N: the level index the mode scene starts with
    std::string validateDir;   // --validate [DIR]
    bool validate = false;
    std::string scenario;          // --scenario FILE ("-" = standard input)
    std::string ads;               // --ads KEY=VALUE,...
    std::string screenshot;        // --screenshot FILE: write a PNG of the window, then quit
    double screenshotAfter = 0.0;  // --after S: seconds of real time before the screenshot
    // --bench-frames N: time N frames in the window (after the scenario, when one is played)
    std::optional<int64_t> benchFrames;
    int windowWidth = 1280;    // --window WxH: the window's size in pixels (headless: the
    int windowHeight = 720;    // screen the UI and the cameras lay out on)
    bool fullscreen = false;   // --fullscreen
    bool windowGiven = false;  // --window or --fullscreen named: the player's saved one waits
    bool verbose = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: the command line was refused, say why
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
// The options, one a line, from the same table the parser reads.
std::string usageText();

// The mode scenes a --level can start, with how many levels each has.
struct ModeScene {
    int scene;
    int levels;
    const char* savedKey;  // where the scene reads which level to play
};
const std::vector<ModeScene>& modeScenes();

// What can only be checked against the assets: --scene within the build list of
// `sceneCount` scenes, --level within its mode's levels. "" or the refusal.
std::string checkStartScene(const Options& options, int sceneCount);

}  // namespace gw
