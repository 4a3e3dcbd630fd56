#include "app/GameSession.h"

#include "engine/assets/Assets.h"
#include "engine/assets/BuildList.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/DataDir.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServicesSetup.h"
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
    return loadScene(options_.scene.value_or(0));
}

std::string GameSession::loadScene(int index) {
    if (engine_->loadScene(index)) return "";
    return engine_->lastSceneError();
}

}  // namespace gw
