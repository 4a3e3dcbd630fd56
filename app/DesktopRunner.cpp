#include "app/DesktopRunner.h"

#include "app/GameSession.h"
#include "engine/core/Log.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace gw {

DesktopRunner::DesktopRunner(const Options& options) : options_(options) {}

DesktopRunner::~DesktopRunner() = default;

bool DesktopRunner::open() {
    WindowFailure failure = WindowFailure::None;
    std::string error;
    window_ = Window::open(WindowSettings{}, failure, error);
    if (window_) renderer_ = Renderer::create(error);
    if (renderer_) return true;
    window_.reset();
    Log::warning("groundwork: " + error +
                 (options_.screenshot.empty() ? "; running headless instead"
                                              : "; no screenshot without a window"));
    return false;
}

int DesktopRunner::run() {
    GameSession session(options_);
    if (std::string error = session.boot(); !error.empty()) {
        Log::error("desktop: cannot start: " + error);
        return 1;
    }
    DesktopLoopSettings settings;
    settings.screenshotFile = options_.screenshot;
    settings.screenshotAfter = options_.screenshotAfter;
    return DesktopLoop(session.engine(), *window_, *renderer_).run(settings);
}

}  // namespace gw
