#include "app/web/WebRunner.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdio>

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/DesktopShell.h"
#include "engine/render/Window.h"

namespace gw {

namespace {
constexpr double kFirstFrame = 1.0 / 60.0;  // the first frame has no previous one to time
}  // namespace

WebRunner::WebRunner(const Options& options) : options_(options), desktop_(options) {}

WebRunner::~WebRunner() = default;

int WebRunner::start() {
    if (!desktop_.open()) return 1;
    if (!options_.scenario.empty()) return desktop_.run();
    return startGame() ? 0 : 1;
}

bool WebRunner::startGame() {
    session_ = std::make_unique<GameSession>(options_);
    std::string error;
    shell_ = DesktopShell::create(session_->engine(), desktop_.window(), error);
    if (!shell_) {
        Log::error("web: cannot draw the UI: " + error);
        return false;
    }
    if (!options_.benchFrames) DesktopRunner::installSound(session_->engine());
    if (error = session_->boot(); !error.empty()) {
        Log::error("web: cannot start: " + error);
        return false;
    }
    loop_ = std::make_unique<DesktopLoop>(session_->engine(), desktop_.window(),
                                          desktop_.renderer());
    shell_->attach(*loop_);
    // Not an endless loop simulated by unwinding the stack: this object lives on, and the
    // browser calls it back on each animation frame.
    emscripten_set_main_loop_arg([](void* self) { static_cast<WebRunner*>(self)->frame(); },
                                 this, 0, 0);
    return true;
}

void WebRunner::frame() {
    const double now = emscripten_get_now();
    const double delta = lastFrame_ > 0.0 ? (now - lastFrame_) / 1000.0 : kFirstFrame;
    lastFrame_ = now;
    const bool goesOn = loop_->step(delta);
    if (options_.benchFrames) benchFrame((emscripten_get_now() - now) / 1000.0);
    if (!goesOn) {
        emscripten_cancel_main_loop();
        Log::info("web: the game has ended");
        EM_ASM({
            if (Module["setStatus"]) Module["setStatus"]("The game has ended. Reload the page to play again.");
        });
    }
}

// --bench-frames N: after the warm-up frames, N frames timed twice: the interval between the
// browser's calls (what a player sees) and the time spent in the game's frame (its work, the
// drawing handed to WebGL included). Then the game stops.
void WebRunner::benchFrame(double workSeconds) {
    ++frames_;
    if (frames_ == DesktopRunner::kBenchWarmUpFrames) {
        loop_ = std::make_unique<DesktopLoop>(session_->engine(), desktop_.window(),
                                              desktop_.renderer());
        shell_->attach(*loop_);
        return;
    }
    if (frames_ <= DesktopRunner::kBenchWarmUpFrames) return;
    work_.add(workSeconds);
    if (static_cast<int64_t>(work_.count()) < *options_.benchFrames) return;
    const FrameStats& intervals = loop_->frameTimes();
    const Window& w = desktop_.window();
    std::printf(
        "bench: %zu frames at %dx%d: median %.2f ms, 99th percentile %.2f ms between frames; "
        "in the game's frame median %.2f ms, 99th percentile %.2f ms\n",
        work_.count(), w.drawableWidth(), w.drawableHeight(), intervals.median() * 1e3,
        intervals.percentile(0.99) * 1e3, work_.median() * 1e3, work_.percentile(0.99) * 1e3);
    std::fflush(stdout);
    emscripten_cancel_main_loop();
}

}  // namespace gw
