/*
 * Runs each frame in a fixed order: window events, screen size, engine tick, settings, then
 * drawing between two optional hooks. The swap is left to the callers, so that a screenshot can be
 * captured from the finished picture first. One caller owns its loop and paces it, the other does
 * a single frame for an outside loop. Both limit the time given to the engine but record the
 * unlimited time in the shared frame statistics.
 */
#include "engine/render/DesktopLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/camera/CameraSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/ImageFile.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/UiInput.h"

namespace gw {

namespace {
using Clock = std::chrono::steady_clock;
constexpr double kFirstFrame = 1.0 / 60.0;  // the first frame has no previous one to time
}  // namespace

DesktopLoop::DesktopLoop(Engine& engine, Window& window, Renderer& renderer)
    : engine_(engine), window_(window), renderer_(renderer) {}

void syncScreenSize(Engine& engine, const Window& window) {
    const int w = window.drawableWidth(), h = window.drawableHeight();
    if (w <= 0 || h <= 0) return;  // minimised: keep the last size
    const Vec2 size{static_cast<float>(w), static_cast<float>(h)};
    if (engine.system<CameraSystem>().screenSize() != size)
        engine.system<CameraSystem>().setScreenSize(size);
    if (engine.system<UiInput>().screenSize() != size) engine.system<UiInput>().setScreenSize(w, h);
}

void DesktopLoop::frame(double realSeconds) {
    window_.pollEvents();
    syncScreenSize(engine_, window_);
    engine_.tick(realSeconds);
    settings_.apply(engine_, window_, renderer_);
    if (beforeRender) beforeRender(engine_, renderer_);
    renderer_.render(engine_, window_.drawableWidth(), window_.drawableHeight());
    if (afterRender) afterRender(engine_);
}

bool DesktopLoop::screenshotDue(const DesktopLoopSettings& settings) const {
    return !settings.screenshotFile.empty() &&
           engine_.time().unscaledTime >= settings.screenshotAfter;
}

bool DesktopLoop::writeScreenshot(const std::string& file) {
    std::string error;
    if (!savePng(file, renderer_.capture(), error)) {
        Log::error("screenshot: " + error);
        return false;
    }
    Log::info("screenshot: " + file + " at " + std::to_string(engine_.time().unscaledTime) + " s");
    return true;
}

bool DesktopLoop::step(double realSeconds, const DesktopLoopSettings& settings) {
    // With the default limit a 2 s gap advances the engine by 0.25 s, while the full 2 s goes into
    // the frame times.
    frame(std::min(realSeconds, settings.maxDeltaTime));
    window_.swap();
    frameTimes_.add(realSeconds);
    return !window_.closeRequested() && !Application::quitRequested();
}

int DesktopLoop::run(const DesktopLoopSettings& settings) {
    // A cap of 0 must not reach the division below; a cap of 60 gives a minimum frame of about
    // 16.7 ms.
    const bool capped = !window_.vsync() && settings.frameCap > 0.0;
    const auto minFrame = std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(capped ? 1.0 / settings.frameCap : 0.0));
    settings_ = SettingsApplier(settings.savedWindow);
    double delta = kFirstFrame;
    auto frameStart = Clock::now();
    for (int64_t n = 0; settings.maxFrames < 0 || n < settings.maxFrames; ++n) {
        frame(std::min(delta, settings.maxDeltaTime));
        if (screenshotDue(settings)) {
            const bool written = writeScreenshot(settings.screenshotFile);
            window_.swap();
            return written ? 0 : 1;
        }
        window_.swap();
        if (window_.closeRequested() || Application::quitRequested()) break;
        // Counted from the frame's start, so its work is included: after 10 ms of a 16.7 ms frame
        // about 6.7 ms are slept, and a late frame does not wait.
        if (capped) std::this_thread::sleep_until(frameStart + minFrame);
        const auto now = Clock::now();
        delta = std::chrono::duration<double>(now - frameStart).count();
        frameTimes_.add(delta);
        // The same clock reading ends this frame and starts the next, so no time is lost between
        // them.
        frameStart = now;
    }
    // Reached through the frame limit, a close or a quit; a screenshot still asked for was never
    // due, which counts as failure.
    if (settings.screenshotFile.empty()) return 0;
    Log::error("screenshot: " + settings.screenshotFile + " not written, the game stopped at " +
               std::to_string(engine_.time().unscaledTime) + " s");
    return 1;
}

}  // namespace gw
