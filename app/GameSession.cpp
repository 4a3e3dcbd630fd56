#include "app/GameSession.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BuildList.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServicesSetup.h"
#include "engine/ui/UiInput.h"
#include "game/ads/AdsConfig.h"
#include "game/services/TaskHandler.h"

namespace gw {

namespace {
std::filesystem::path chooseDataDir(const Options& o) {
    return o.dataDir.empty() ? defaultDataDir() : std::filesystem::path(o.dataDir);
}
}  // namespace

GameSession::GameSession(const Options& options)
    : options_(options),
      dataDir_(chooseDataDir(options)),
      prefs_(Prefs::open(prefsFile(dataDir_))) {
    if (options.seedSet) Random::seed(options.seed);
    PlayerPrefs::use(&prefs_);
    Log::info("session: settings in " + (prefs_.persistent() ? prefs_.file().string() : "memory"));
    if (!options.assetsDir.empty()) Assets::setRoot(options.assetsDir);
    engine_ = std::make_unique<Engine>();
    // Headless, the screen is as large as the window would be; a window sets its own size.
    engine_->system<UiInput>().setScreenSize(options.windowWidth, options.windowHeight);
    engine_->system<CameraSystem>().setScreenSize(
        {static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)});
    engine_->system<AudioSystem>().setAssetsDir(Assets::root().string());
    Application::setDebugBuild(AdsConfig::current().debugBuild);
    // An assets folder without the ad network's behaviour file runs it on its defaults.
    const std::filesystem::path adNetwork =
        Assets::exists("config/adnetwork.json") ? Assets::file("config/adnetwork.json") : "";
    const std::string services = setUpServices(*engine_, {adNetwork, options.ads, dataDir_});
    if (!services.empty()) startError_ = "the simulated services: " + services;
    std::string error;
    std::vector<SceneEntry> scenes = loadBuildList(error);
    if (scenes.empty()) startError_ = "no scenes to play: " + error;
    engine_->setBuildList(std::move(scenes));
}

GameSession::~GameSession() {
    engine_.reset();
    PlayerPrefs::use(nullptr);
    // What the process would lose at exit, so a session started after this one is a new
    // launch: the timed tasks (their actions hold this run's objects) and what the platform
    // recorded.
    TaskHandler::tasks.clear();
    Application::reset();
}

std::string GameSession::boot() {
    if (!startError_.empty()) return startError_;
    // The mode scene reads which level to play from the saved state, as when the menu starts it.
    if (options_.level)
        for (const ModeScene& m : modeScenes())
            if (options_.scene == m.scene) PlayerPrefs::SetInt(m.savedKey, *options_.level);
    return loadScene(options_.scene.value_or(0));
}

std::string GameSession::loadScene(int index) {
    if (engine_->loadScene(index)) return "";
    return engine_->lastSceneError();
}

}  // namespace gw
