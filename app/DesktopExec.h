#pragma once

#include <optional>

#include "app/CommandLine.h"

namespace gw {

// The executable of the desktop front end, beside this one: the window, OpenGL and the sound
// device live there, so that the headless game and the tools load none of their libraries.
inline constexpr const char* kDesktopExecutable = "groundwork-desktop";

// Replaces this process with the desktop front end given the same arguments, when there is a
// display. Returns only when it cannot: nothing (run headless), or 1 when the options need a
// window; the reason is logged.
std::optional<int> execDesktop(char** argv, const Options& options);

}  // namespace gw
