/*
 * Plays the game without a window for a number of fixed-length frames, or hands over to the
 * scenario player when a scenario is named. A plain run returns 1 if the boot fails and 0
 * otherwise, even when the game quits early.
 */
#include "app/HeadlessRunner.h"

#include <cmath>

#include "app/GameSession.h"
#include "app/HeadlessHost.h"
#include "app/ScenarioPlay.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/graphics/Models.h"

namespace gw {

namespace {
// With neither --frames nor --seconds a headless run plays this long.
constexpr double kDefaultSeconds = 5.0;
}  // namespace

int HeadlessRunner::run() {
    // Nothing draws here: models are read for their node trees alone.
    Models::setDrawn(false);
    if (!options_.scenario.empty()) return runScenario();
    GameSession session(options_);
    if (std::string error = session.boot(); !error.empty()) {
        Log::error("headless: cannot start: " + error);
        return 1;
    }
    int64_t frames = 0;
    // A frame count wins over seconds. Seconds are rounded to the nearest whole frame: the default
    // 5 s at 1/60 s a frame gives 300.
    if (options_.frames)
        frames = *options_.frames;
    else
        frames = static_cast<int64_t>(
            std::llround(options_.seconds.value_or(kDefaultSeconds) / options_.frameTime));
    Log::info("headless: running " + std::to_string(frames) + " frames");
    for (int64_t i = 0; i < frames && !Application::quitRequested(); ++i)
        session.tick(options_.frameTime);
    Log::info("headless: stopped at frame " + std::to_string(session.engine().time().frameCount));
    return 0;
}

int HeadlessRunner::runScenario() {
    // The error string stays unused, since make_unique throws rather than returning null.
    return playScenario(options_, [](const Options& options, std::string&) {
        return std::make_unique<HeadlessHost>(options);
    });
}

}  // namespace gw
