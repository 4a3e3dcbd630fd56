#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace gw {

class Renderer;
class Window;

// Runs the game in a window on real time, drawn with OpenGL.
class DesktopRunner {
public:
    explicit DesktopRunner(const Options& options);
    ~DesktopRunner();

    // Opens the window and its renderer. False when there is no display or no OpenGL 3.3: the
    // reason is logged in one line and the caller runs headless instead.
    bool open();
    // Returns the process exit status.
    int run();

private:
    const Options& options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;  // after the window: released while its context lives
};

}  // namespace gw
