#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/assets/BuildList.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/Prefs.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/ServicesSetup.h"
#include "engine/ui/UiInput.h"
#include "game/ads/AdsConfig.h"
#include "game/boot/BuildSettings.h"
#include "game/services/SavedKeys.h"
#include "game/services/TaskHandler.h"

namespace gw::test {

constexpr double kFrame = 1.0 / 60.0;

// The game as a fresh install runs it: an empty settings store, the simulated outside world
// with the game's behaviour file, and the build's scene list with the real boot and menu
// scenes. The mode scenes are empty stand-ins, so what the menu loads is all that is checked.
struct GameWorld {
    explicit GameWorld(const std::string& services = "") {
        PlayerPrefs::use(&prefs);
        Random::seed(7);
        Application::reset();
        TaskHandler::tasks.clear();
        AdsConfig::useFile();
        BuildSettings::useFile();
        EXPECT_EQ(setUpServices(engine, {GW_ASSETS_DIR "/config/adnetwork.json",
                                         "latency=0.5" + (services.empty() ? "" : "," + services),
                                         {}}),
                  "");
        std::string error;
        std::vector<SceneEntry> scenes = loadBuildList(error);
        EXPECT_EQ(error, "");
        for (size_t i = 2; i < scenes.size(); ++i)
            scenes[i] = codeScene(scenes[i].name, [](Engine&) {});
        engine.setBuildList(std::move(scenes));
    }
    ~GameWorld() {
        TaskHandler::tasks.clear();
        AdsConfig::useFile();
        BuildSettings::useFile();
        Application::reset();
        PlayerPrefs::use(nullptr);
    }

    UiInput& ui() { return engine.system<UiInput>(); }
    AnalyticsClient& analytics() { return engine.system<AnalyticsClient>(); }

    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.tick(kFrame);
    }
    void run(double seconds) { frames(static_cast<int>(seconds / kFrame + 0.5)); }
    // Runs frames until `done` holds, for at most `seconds`; false if it never did.
    template <class F>
    bool runUntil(F done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds / kFrame) && !done(); ++i) engine.tick(kFrame);
        return done();
    }

    int scene() const { return engine.activeScene() ? engine.activeScene()->buildIndex : -1; }
    bool load(int index) {
        const bool loaded = engine.loadScene(index);
        EXPECT_TRUE(loaded) << engine.lastSceneError();
        return loaded;
    }
    // A later launch (the consent answer is stored) from the boot scene into the menu.
    bool bootToMenu() {
        PlayerPrefs::SetString(SavedKeys::npa, "0");
        PlayerPrefs::SetInt(SavedKeys::npa, 0);
        return load(0) && runUntil([this] { return scene() == 1; }, 5);
    }

    GameObject* at(const std::string& path) const {
        GameObject* o = engine.findByPath(path);
        if (!o) ADD_FAILURE() << "no object " << path;
        return o;
    }
    template <class T>
    T* component(const std::string& path) const {
        GameObject* o = at(path);
        T* c = o ? o->getComponent<T>() : nullptr;
        if (o && !c) ADD_FAILURE() << path << " has no " << T::staticTypeName();
        return c;
    }
    bool active(const std::string& path) const {
        const GameObject* o = at(path);
        return o && o->activeInHierarchy();
    }
    // The player's tap: down and up at the element's centre, which must reach it, and the frame
    // that applies them.
    void tap(const std::string& path) {
        GameObject* o = at(path);
        if (!o) return;
        EXPECT_TRUE(ui().reaches(*o)) << "a tap at the centre of " << path << " misses it";
        const Vec2 c = UiInput::screenCenterOf(*o);
        ui().pointerDown(0, c.x, c.y);
        ui().pointerUp(0);
        engine.tick(kFrame);
    }

    LogCapture log;
    Prefs prefs = Prefs::inMemory();
    Engine engine;
};

}  // namespace gw::test
