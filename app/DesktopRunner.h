#pragma once

#include <memory>

#include "app/CommandLine.h"

namespace gw {

class Engine;
class FrameStats;
class Renderer;
class Window;

// Runs the game in a window on real time, drawn with OpenGL, with its UI, the simulated ad
// network's screens, mouse, touch, keyboard and game-controller input, and sound; or plays a
// scenario in the window; or times frames for --bench-frames.
class DesktopRunner {
public:
    explicit DesktopRunner(const Options& options);
    ~DesktopRunner();

    // Opens the window and its renderer. False when there is no display or no OpenGL 3.3: the
    // reason is logged in one line and the caller runs headless instead.
    bool open();
    // Returns the process exit status.
    int run();

    // The open window and its renderer, for a front end that runs its own loop (the browser).
    Window& window() { return *window_; }
    Renderer& renderer() { return *renderer_; }
    // Hands the engine the sound device, or logs why it plays silently.
    static void installSound(Engine& engine);

    // Frames timed by --bench-frames after the start, not counted: shaders, textures and text
    // are made on first use.
    static constexpr int kBenchWarmUpFrames = 30;

private:
    int play();
    int runScenario();
    void printBench(const FrameStats& times, const char* when) const;

    const Options& options_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;  // after the window: released while its context lives
};

}  // namespace gw
