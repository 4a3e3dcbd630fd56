/*
 * Opens a window with its renderer and then runs one of two paths in it: normal play through a
 * GameSession and DesktopLoop, or a scenario through DesktopHost. open() must have returned true
 * before run(), since both paths use the window and renderer without checking them. Either path
 * can end by timing frames and printing the result.
 */
#include "app/DesktopRunner.h"

#include <chrono>
#include <cstdio>

#include "app/DesktopHost.h"
#include "app/GameSession.h"
#include "app/Launch.h"
#include "app/ScenarioPlay.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio_sdl/SdlMixerBackend.h"
#include "engine/core/Log.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/DesktopShell.h"
#include "engine/render/FrameStats.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace gw {

// Keeps a reference, so the options must outlive the runner.
DesktopRunner::DesktopRunner(const Options& options) : options_(options) {}

DesktopRunner::~DesktopRunner() = default;

bool DesktopRunner::open() {
    WindowFailure failure = WindowFailure::None;
    std::string error;
    WindowSettings settings;
    settings.width = options_.windowWidth;
    settings.height = options_.windowHeight;
    settings.fullscreen = options_.fullscreen;
    // Frame times measure the drawing, not the display's refresh.
    if (options_.benchFrames) settings.vsync = false;
    window_ = Window::open(settings, failure, error);
    // The renderer is tried only once a window exists, and `error` holds the reason from whichever
    // step failed. On failure the window is dropped too, so the headless run does not leave one
    // open.
    if (window_) renderer_ = Renderer::create(error);
    if (renderer_) return true;
    window_.reset();
    reportNoWindow(options_, error);
    return false;
}

int DesktopRunner::run() {
    return options_.scenario.empty() ? play() : runScenario();
}

void DesktopRunner::installSound(Engine& engine) {
    std::string error;
    if (auto backend = SdlMixerBackend::open(error))
        engine.system<AudioSystem>().setBackend(std::move(backend));
    else
        Log::info("sound: " + error + "; the game plays silently");
}

int DesktopRunner::runScenario() {
    // The host borrows the window and renderer, which stay owned by the runner.
    const auto makeHost = [this](const Options& options, std::string& error) {
        return std::unique_ptr<AutomationHost>(
            DesktopHost::create(options, *window_, *renderer_, error));
    };
    if (!options_.benchFrames) return playScenario(options_, makeHost);
    // --bench-frames after a scenario: the frames after its last line, with the level it left
    // in play, each one the game's step, its drawing and the swap.
    return playScenario(options_, makeHost, [this](AutomationHost& host) {
        FrameStats times;
        for (int64_t i = 0; i < *options_.benchFrames; ++i) {
            const auto start = std::chrono::steady_clock::now();
            // One step includes the drawing and the swap, so the measured time covers the whole
            // frame.
            host.step();
            times.add(
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        }
        printBench(times, "after the scenario");
    });
}

void DesktopRunner::printBench(const FrameStats& t, const char* when) const {
    // Times are held in seconds and printed in milliseconds: 0.0125 becomes 12.50.
    std::printf("bench: %zu frames at %dx%d%s%s: median %.2f ms, 99th percentile %.2f ms\n",
                t.count(), window_->drawableWidth(), window_->drawableHeight(), *when ? " " : "",
                when, t.median() * 1e3, t.percentile(0.99) * 1e3);
}

int DesktopRunner::play() {
    GameSession session(options_);
    std::string error;
    // Declared after the session, so it is destroyed first, while the engine it was made for still
    // exists.
    auto shell = DesktopShell::create(session.engine(), *window_, error);
    if (!shell) {
        Log::error("desktop: cannot draw the UI: " + error);
        return 1;
    }
    // Comes before boot() so that the first scene starts with the sound device in place; timed
    // runs go without it.
    if (!options_.benchFrames) installSound(session.engine());
    if (error = session.boot(); !error.empty()) {
        Log::error("desktop: cannot start: " + error);
        return 1;
    }
    DesktopLoop loop(session.engine(), *window_, *renderer_);
    shell->attach(loop);
    DesktopLoopSettings settings;
    settings.screenshotFile = options_.screenshot;
    settings.screenshotAfter = options_.screenshotAfter;
    // The saved window size applies only when the command line asked for no size, full screen or
    // timing.
    settings.savedWindow = !options_.windowGiven && !options_.fullscreen && !options_.benchFrames;
    if (!options_.benchFrames) return loop.run(settings);

    settings.frameCap = 0.0;
    settings.maxFrames = kBenchWarmUpFrames;
    // Warm-up run: its status is ignored and its frame times are not printed.
    loop.run(settings);
    settings.maxFrames = *options_.benchFrames;
    // A fresh loop keeps its own frame times, so the 30 warm-up frames stay out of the median. The
    // shell has to be attached again because the first attach was to the other loop.
    DesktopLoop timed(session.engine(), *window_, *renderer_);
    shell->attach(timed);
    const int status = timed.run(settings);
    printBench(timed.frameTimes(), "");
    return status;
}

}  // namespace gw
