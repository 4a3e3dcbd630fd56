/*
 * Pins down the order in which the engine calls component hooks, from waking through the phases of
 * a frame to disabling and destruction. Most tests attach Probes, trigger a change between ticks
 * or from a Probe's callback, and compare the shared call log with an exact list. Switching
 * recordUpdates off keeps the per-frame hooks out of that list where they do not matter. The last
 * test covers looking up objects by name, path, tag and type.
 */
#include <gtest/gtest.h>

#include "Probe.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"

namespace gw::test {
namespace {

// Shorter than the 0.02 s fixed step: the first tick of a new engine completes no step, while the
// second, at about 0.033 s, completes one.
constexpr double kFrame = 1.0 / 60.0;

class LifecycleTest : public ::testing::Test {
protected:
    // calls() is a static shared by all tests in the program, so entries from an earlier test
    // would otherwise break the exact comparisons.
    void SetUp() override { calls().clear(); }

    // Loads a scene of two objects with probes; B is a child of A.
    void loadTwoObjectScene() {
        engine.setBuildList({codeScene("two", [](Engine& e) {
            GameObject* a = e.createObject("A");
            a->addComponent<Probe>()->recordUpdates = false;
            GameObject* b = e.createObject("B", &a->transform());
            b->addComponent<Probe>()->recordUpdates = false;
        })});
        // A failed ASSERT here leaves only this helper; the calling test would carry on.
        ASSERT_TRUE(engine.loadScene(0));
    }

    Engine engine;
};

TEST_F(LifecycleTest, SceneLoadWakesEveryObjectBeforeAnyStartAndStartsBeforeFirstUpdate) {
    loadTwoObjectScene();
    // Loading alone wakes and enables, object by object with the parent first. The starts wait for
    // the first tick.
    EXPECT_EQ(calls(), (std::vector<std::string>{"A.awake", "A.enable", "B.awake", "B.enable"}));
    calls().clear();
    engine.tick(kFrame);
    EXPECT_EQ(calls(), (std::vector<std::string>{"A.start", "B.start"}));
}

TEST_F(LifecycleTest, OneFrameRunsStartThenFixedThenUpdateThenLate) {
    GameObject* o = engine.createObject("O");
    o->addComponent<Probe>();
    // Adding the component already logged awake and enable, so they are dropped here.
    calls().clear();
    // One frame as long as a fixed step makes all the phases show up in a single tick.
    engine.tick(0.02);
    EXPECT_EQ(calls(), (std::vector<std::string>{"O.start", "O.fixed", "O.update", "O.late"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTimeAndStopAtTimeScaleZero) {
    struct Case {
        double timeScale;
        int frames;
        int expectedFixed;
    };
    // 60 frames of 1/60 s: 1 s of game time is 50 steps of 0.02 s.
    const Case cases[] = {{1.0, 60, 50}, {0.5, 60, 25}, {0.0, 60, 0}, {2.0, 30, 50}};
    for (const Case& c : cases) {
        // A new engine for each case starts the clock and any partly filled fixed step from zero.
        Engine e;
        auto* p = e.createObject("O")->addComponent<Probe>();
        p->recordUpdates = false;
        e.time().timeScale = c.timeScale;
        for (int i = 0; i < c.frames; ++i) e.tick(kFrame);
        EXPECT_EQ(p->fixedCount, c.expectedFixed) << "time scale " << c.timeScale;
    }
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeWakesAtOnceAndStartsNextFrame) {
    GameObject* host = engine.createObject("Host");
    auto* p = host->addComponent<Probe>();
    p->recordUpdates = false;
    GameObject* late = engine.createObject("Late");
    // Adds the component from inside an update, once. The hook clears itself as its last act,
    // since that destroys the running closure together with its captures.
    p->onUpdate = [late](Probe& self) {
        if (!late->getComponent<Probe>()) late->addComponent<Probe>()->recordUpdates = false;
        self.onUpdate = nullptr;
    };
    engine.tick(kFrame);
    // Host starts before its update runs, and that update then wakes Late on the spot. Late has
    // missed the starts of this frame, so its own comes in the next tick.
    EXPECT_EQ(calls(), (std::vector<std::string>{"Host.awake", "Host.enable", "Host.start",
                                                 "Late.awake", "Late.enable"}));
    calls().clear();
    engine.tick(kFrame);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Late.start"}));
}

TEST_F(LifecycleTest, ObjectActivatedInMidFrameWakesThenStartsInTheNextFrame) {
    GameObject* sleeper = engine.createObject("Sleeper");
    sleeper->setActive(false);
    sleeper->addComponent<Probe>()->recordUpdates = false;
    auto* trigger = engine.createObject("Trigger")->addComponent<Probe>();
    trigger->recordUpdates = false;
    // Gets Trigger's start out of the way, so that the log compared below holds only Sleeper's
    // calls.
    engine.tick(kFrame);
    calls().clear();
    trigger->onUpdate = [sleeper](Probe& self) {
        sleeper->setActive(true);
        self.onUpdate = nullptr;
    };
    engine.tick(kFrame);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Sleeper.awake", "Sleeper.enable"}));
    calls().clear();
    engine.tick(kFrame);
    EXPECT_EQ(calls(), (std::vector<std::string>{"Sleeper.start"}));
}

TEST_F(LifecycleTest, DeactivationDisablesChildrenBeforeParentAndReactivationDoesNotWakeAgain) {
    loadTwoObjectScene();
    engine.tick(kFrame);
    calls().clear();
    GameObject* a = engine.find("A");
    a->setActive(false);
    // The reverse of the enabling order: a child is disabled while its parent still has its own
    // disable to come.
    EXPECT_EQ(calls(), (std::vector<std::string>{"B.disable", "A.disable"}));
    // A lookup by full path also reaches inactive objects, which find does not.
    EXPECT_FALSE(engine.findByPath("/A/B")->activeInHierarchy());
    calls().clear();
    a->setActive(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"A.enable", "B.enable"}));
}

TEST_F(LifecycleTest, AwakeThatHidesItsOwnObjectLeavesItInactive) {
    // The object must be inactive when the probe is added; otherwise awake would run inside
    // addComponent, before onAwake could be set.
    GameObject* panel = engine.createObject("Panel");
    panel->setActive(false);
    auto* p = panel->addComponent<Probe>();
    p->recordUpdates = false;
    p->onAwake = [](Probe& self) { self.gameObject().setActive(false); };
    panel->setActive(true);
    EXPECT_FALSE(panel->activeInHierarchy());
    // No enable follows, because by the time awake returns the object is inactive again.
    EXPECT_EQ(calls(), (std::vector<std::string>{"Panel.awake"}));
}

TEST_F(LifecycleTest, DestroyWaitsForTheEndOfTheFrameAndThenHandlesGoStale) {
    GameObject* victim = engine.createObject("Victim");
    auto* probe = victim->addComponent<Probe>();
    probe->recordUpdates = false;
    GameObject* child = engine.createObject("Child", &victim->transform());
    // Refs, unlike the raw pointers above, can be asked after the tick whether their targets still
    // exist.
    Ref<GameObject> objRef = victim;
    Ref<Probe> compRef = probe;
    Ref<GameObject> childRef = child;
    auto* killer = engine.createObject("Killer")->addComponent<Probe>();
    killer->recordUpdates = false;
    bool liveAfterDestroyCall = false;
    killer->onUpdate = [&](Probe& self) {
        self.engine().destroy(victim);
        // Taken straight after the destroy call, still within the update: the handle and the
        // lookup by name must both still work.
        liveAfterDestroyCall = static_cast<bool>(objRef) && engine.find("Victim") != nullptr;
        self.onUpdate = nullptr;
    };
    engine.tick(kFrame);
    EXPECT_TRUE(liveAfterDestroyCall);
    EXPECT_FALSE(objRef);
    EXPECT_FALSE(compRef);
    // Only the parent was destroyed by name; the child goes with it.
    EXPECT_FALSE(childRef);
    EXPECT_TRUE(objRef.isStale());
    EXPECT_EQ(engine.find("Victim"), nullptr);
    EXPECT_EQ(calls().back(), "Victim.destroy");
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
    GameObject* o = engine.createObject("O");
    auto* p = o->addComponent<Probe>();
    p->recordUpdates = false;
    // Lets start run first, so the log covers the component's whole life; the second tick then
    // carries out the destruction.
    engine.tick(kFrame);
    engine.destroy(p);
    engine.tick(kFrame);
    EXPECT_EQ(o->getComponent<Probe>(), nullptr);
    EXPECT_TRUE(o->isLive());
    EXPECT_EQ(calls(), (std::vector<std::string>{"O.awake", "O.enable", "O.start", "O.disable",
                                                 "O.destroy"}));
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdatesButStillWakes) {
    GameObject* o = engine.createObject("O");
    o->setActive(false);
    auto* p = o->addComponent<Probe>();
    // Disabled before the object is activated, so awake is the only hook due; enable and start are
    // held back until the component is enabled.
    p->setEnabled(false);
    o->setActive(true);
    engine.tick(kFrame);
    EXPECT_EQ(calls(), (std::vector<std::string>{"O.awake"}));
    calls().clear();
    p->setEnabled(true);
    engine.tick(kFrame);  // the second 1/60 s frame completes the first 0.02 s step
    EXPECT_EQ(calls(),
              (std::vector<std::string>{"O.enable", "O.start", "O.fixed", "O.update", "O.late"}));
}

TEST_F(LifecycleTest, LookUpFindsActiveObjectsByNameTagPathAndType) {
    GameObject* a = engine.createObject("Machine");
    a->setTag("Player");
    GameObject* hidden = engine.createObject("Hidden");
    hidden->setActive(false);
    GameObject* kid = engine.createObject("Cab", &a->transform());
    // A second child with the same name. A path without an index means the first; indexes count
    // from 0 among equal names, so [1] is this one and [2] does not exist.
    engine.createObject("Cab", &a->transform());
    kid->addComponent<Probe>();

    EXPECT_EQ(engine.find("Machine"), a);
    EXPECT_EQ(engine.find("Hidden"), nullptr);
    EXPECT_EQ(engine.findByPath("/Hidden"), hidden);
    EXPECT_EQ(engine.findWithTag("Player"), a);
    EXPECT_EQ(engine.find("Machine/Cab"), kid);
    EXPECT_EQ(engine.findByPath("/Machine/Cab[1]"), &a->transform().child(1)->gameObject());
    EXPECT_EQ(engine.findByPath("/Machine/Cab[2]"), nullptr);
    EXPECT_EQ(engine.findObjectOfType<Probe>(), kid->getComponent<Probe>());
    EXPECT_EQ(a->getComponentInChildren<Probe>(), kid->getComponent<Probe>());
    EXPECT_EQ(kid->path(), "/Machine/Cab");
}

}  // namespace
}  // namespace gw::test
