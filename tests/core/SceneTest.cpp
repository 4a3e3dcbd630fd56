/*
 * Loads scenes from a three-entry build list, at once, in the background and from within a frame,
 * and checks what is alive afterwards. The first entry leaves an object that survives loads and
 * one that does not; the second is a plain replacement; the third always fails its check. Looking
 * for Menu, Splash and Services after each load tells which scene is in place.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw::test {
namespace {

constexpr double kFrame = 1.0 / 60.0;

// A scene source whose check can be made to fail.
class FaultySource final : public SceneSource {
public:
    bool prepare(std::string& error) override {
        error = "broken.json: line 3: expected '}'";
        return false;
    }
    // Nothing to build: prepare always returns false, and a refused scene must leave the world as
    // it was.
    void build(Engine&) override {}
};

class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls().clear();
        // Tests load by position in this list: 0 is boot, 1 is menu and 2 is broken.
        engine.setBuildList({
            codeScene("boot",
                      [](Engine& e) {
                          GameObject* services = e.createObject("Services");
                          e.dontDestroyOnLoad(services);
                          e.createObject("Splash")->addComponent<Probe>()->recordUpdates = false;
                      }),
            codeScene("menu", [](Engine& e) { e.createObject("Menu"); }),
            {"broken", [] { return std::make_unique<FaultySource>(); }},
        });
    }
    Engine engine;
};

TEST_F(SceneTest, LoadingReplacesEveryObjectButTheSurvivors) {
    ASSERT_TRUE(engine.loadScene(0));
    // Held as Refs so that they can be tested after the load, when a raw pointer to Splash would
    // dangle.
    Ref<GameObject> splash = engine.find("Splash");
    Ref<GameObject> services = engine.find("Services");
    ASSERT_TRUE(splash);
    ASSERT_TRUE(engine.loadScene(1));
    EXPECT_FALSE(splash);
    EXPECT_TRUE(services);
    // Surviving also means belonging to the persistent scene instead of the one that was replaced.
    EXPECT_EQ(services->scene(), engine.persistentScene());
    EXPECT_NE(engine.find("Menu"), nullptr);
    EXPECT_EQ(engine.activeScene()->buildIndex, 1);
    EXPECT_EQ(calls().back(), "Splash.destroy");
}

TEST_F(SceneTest, BackgroundLoadReportsProgressOverSeveralFramesAndSwitchesAtTheEnd) {
    ASSERT_TRUE(engine.loadScene(0));
    auto op = engine.loadSceneAsync(1);
    std::vector<float> progress;
    std::vector<bool> menuThere;
    for (int i = 0; i < 5; ++i) {
        // Sampled before each tick, so entry i shows the state after i ticks: 0.45 after one, 0.9
        // after two, and 1 after the third, when Menu first exists.
        progress.push_back(op->progress);
        menuThere.push_back(engine.find("Menu") != nullptr);
        engine.tick(kFrame);
    }
    EXPECT_EQ(progress, (std::vector<float>{0.f, 0.45f, 0.9f, 1.f, 1.f}));
    EXPECT_EQ(menuThere, (std::vector<bool>{false, false, false, true, true}));
    EXPECT_TRUE(op->isDone);
    EXPECT_FALSE(op->failed);
}

TEST_F(SceneTest, LoadRequestedInsideAFrameSwitchesAtItsEnd) {
    ASSERT_TRUE(engine.loadScene(0));
    auto* p = engine.find("Splash")->getComponent<Probe>();
    bool splashLiveAfterRequest = false;
    p->onUpdate = [&](Probe& self) {
        // The request comes from Splash's own update. Switching at once would destroy the
        // component whose method is still running, so it must stay live until the frame ends.
        self.engine().loadScene(1);
        splashLiveAfterRequest = self.isLive();
        self.onUpdate = nullptr;
    };
    engine.tick(kFrame);
    EXPECT_TRUE(splashLiveAfterRequest);
    EXPECT_NE(engine.find("Menu"), nullptr);
}

TEST_F(SceneTest, RefusedSceneLeavesTheRunningSceneInPlace) {
    ASSERT_TRUE(engine.loadScene(1));
    LogCapture log;
    EXPECT_FALSE(engine.loadScene(2));
    EXPECT_NE(engine.find("Menu"), nullptr);
    EXPECT_TRUE(log.contains(LogLevel::Error, "broken.json: line 3"));

    // The background call hands back an operation even for a scene that cannot load; the failure
    // is read from it after a tick.
    auto op = engine.loadSceneAsync(2);
    engine.tick(kFrame);
    EXPECT_TRUE(op->failed);
    EXPECT_NE(engine.find("Menu"), nullptr);
    // The list has only three entries, so 7 is refused with an error of its own.
    EXPECT_FALSE(engine.loadScene(7));
    EXPECT_TRUE(log.contains(LogLevel::Error, "scene index 7 is not in the build list"));
}

}  // namespace
}  // namespace gw::test
