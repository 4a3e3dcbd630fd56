#include "app/HeadlessRunner.h"

#include <cmath>

#include "app/DemoScene.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/PlayerPrefs.h"

namespace gw {

namespace {
// With neither --frames nor --seconds the demo runs this long.
constexpr double kDefaultSeconds = 5.0;
}  // namespace

int HeadlessRunner::run() {
    if (options_.seedSet) Random::seed(options_.seed);
    const std::filesystem::path dataDir =
        options_.dataDir.empty() ? defaultDataDir() : std::filesystem::path(options_.dataDir);
    Prefs prefs = Prefs::open(prefsFile(dataDir));
    PlayerPrefs::use(&prefs);
    struct Unuse {
        ~Unuse() { PlayerPrefs::use(nullptr); }
    } unuse;
    Log::info("headless: settings in " + (prefs.persistent() ? prefs.file().string() : "memory"));
    Engine engine;
    engine.setBuildList({demoScene()});
    if (!engine.loadScene(0)) return 1;

    int64_t frames = 0;
    if (options_.frames)
        frames = *options_.frames;
    else
        frames = static_cast<int64_t>(
            std::llround(options_.seconds.value_or(kDefaultSeconds) / options_.frameTime));
    Log::info("headless: running " + std::to_string(frames) + " frames");
    for (int64_t i = 0; i < frames && !Application::quitRequested(); ++i)
        engine.tick(options_.frameTime);
    Log::info("headless: stopped at frame " + std::to_string(engine.time().frameCount));
    return 0;
}

}  // namespace gw
