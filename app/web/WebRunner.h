#pragma once

#include <memory>

#include "app/CommandLine.h"
#include "app/DesktopRunner.h"
#include "engine/render/FrameStats.h"

namespace gw {

class DesktopLoop;
class DesktopShell;
class GameSession;

// The game in the page's canvas: the desktop front end's window (a WebGL 2 context), renderer,
// UI, input and sound, with the browser calling each frame (emscripten's main loop on the
// page's animation frames) instead of a loop of our own. A scenario is played by the desktop
// front end's scenario player, which yields to the page after every frame.
class WebRunner {
public:
    explicit WebRunner(const Options& options);
    ~WebRunner();

    // A scenario: plays it to its end and returns its exit status. Else starts the game and
    // returns 0 at once, the browser running its frames from then on (1 when it cannot start).
    int start();

private:
    bool startGame();
    void frame();
    void benchFrame(double workSeconds);

    const Options& options_;
    DesktopRunner desktop_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<DesktopShell> shell_;
    std::unique_ptr<DesktopLoop> loop_;
    double lastFrame_ = 0.0;  // ms on the page's clock; 0 before the first frame
    int64_t frames_ = 0;
    FrameStats work_;  // --bench-frames: each frame's time in the game, beside the intervals
};

}  // namespace gw
