#pragma once

#include <functional>
#include <optional>
#include <string>

#include "app/CommandLine.h"

namespace gw {

// Plays the game in a window as the options ask and returns the exit status, or returns
// nothing when no window could be had and the game should run headless instead.
using WindowFrontEnd = std::function<std::optional<int>(const Options&)>;

// The command line carried out: usage, version and validation at once; the game in a window
// through `window` unless --headless is given; else, or when no window opened, headless.
int launch(int argc, char** argv, const WindowFrontEnd& window);

// Whether the options can only be carried out in a window (a screenshot, timed frames).
bool needsWindow(const Options& options);

// --scene and --level checked against the build's scene list: "" or the refusal.
std::string checkAgainstBuild(const Options& options);

// Logs why there is no window, and what happens instead.
void reportNoWindow(const Options& options, const std::string& reason);

}  // namespace gw
