/*
 * Plays the crane levels by moving named boxes into trigger volumes and checking what the manager
 * shows, counts and finishes. Each test starts a level in a ConstructionWorld, confirms the task
 * text, places the level's rocks, trees, stones or site, and then alternates pick-ups with
 * deliveries. The order matters: a delivery counts only after a pick-up. Finishing is delayed, so
 * the tests run to just before the deadline and then just past it, kTriggerEps to either side.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/fx/Tweens.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/construction/bridgetrigger.h"
#include "game/construction/carTrigger.h"
#include "game/construction/destroycarstone.h"
#include "game/construction/dumbstones.h"
#include "game/construction/slidingstonescollision.h"
#include "game/construction/treeattachment.h"
#include "game/construction/treetrigger.h"
#include "tests/construction/TriggerHelpers.h"

namespace gw::test {
namespace {

// Both places lie well beyond the levels' start markers, which end at x = 200, and 60 apart, so
// nothing enters one by accident while it is used for the other.
const Vec3 kTruck{500.f, 0.f, 0.f};
const Vec3 kDrop{560.f, 0.f, 0.f};

// Reads the flag saved for the current level, "played7" for level 7, and so sees the stored result
// and not just a panel on the screen.
bool finished(const gamemanager& gm) {
    return PlayerPrefs::GetInt("played" + std::to_string(gm.levelNum)) == 1;
}

int countNamed(const Engine& engine, const std::string& name) {
    int n = 0;
    // Skips destroyed objects that the engine's list may still hold; the comparison adds 1 for
    // each match.
    for (const auto& o : engine.objects()) n += o->isLive() && o->name() == name;
    return n;
}

// Level 7: loose rocks for the crane's bucket and the truck's load bed to tip them on.
struct CraneLoading : ::testing::Test {
    // The manager reference comes from the world, so world has to stay declared before gm: members
    // are initialised in the order of their declaration.
    CraneLoading() : gm(world.startLevel(7)) {
        gm.textOkBtnfunc();
        bed = &addVolume(world, "loadBed", kTruck);
        bed->addComponent<dumbstones>();
        gm.bucketrockposition->transform().setPosition(kTruck + Vec3(0.f, 1.f, 0.f));
        gm.deliveredRock->setName("deliveredRock");
        // The triggers go by name, so this separate body passes for the level's machine and can be
        // moved without disturbing the real one.
        crane = &addBody(world, "Cranes", Vec3(300.f, 0.f, 0.f), "Untagged", true);
    }
    // The crane's bucket runs into a new rock; the rock, or nothing once it is taken.
    Ref<GameObject> touchRock() {
        // Rocks stand 20 apart along z, so the crane at one rock does not reach another. The first
        // is at z = 20 and the crane stops at z = 17.9, close enough for the boxes to touch.
        const Vec3 at(300.f, 0.f, 20.f * ++rocks);
        GameObject& rock = addVolume(world, "rock", at, false);
        rock.addComponent<slidingstonescollision>();
        // The reference turns null when the rock is destroyed, so a false result means that the
        // crane took it.
        const Ref<GameObject> left(&rock);
        crane->transform().setPosition(at + Vec3(0.f, 0.f, -2.1f));
        world.frames(3);
        return left;
    }
    // Only the bucket's arrival is played here; whether it carries anything is decided by the
    // manager's rocksCounter, which touchRock() raises.
    void deliver() { pushInto(world, *bed, "Bucket"); }

    ConstructionWorld world;
    gamemanager& gm;
    GameObject* bed = nullptr;
    GameObject* crane = nullptr;
    int rocks = 0;
};

TEST_F(CraneLoading, APickUpMustComeBetweenTwoDeliveries) {
    EXPECT_FALSE(touchRock());
    EXPECT_EQ(gm.rocksCounter, 1);
    EXPECT_TRUE(active(gm.bucketrock));
    deliver();
    EXPECT_EQ(gm.levelEightCounter, 1);
    EXPECT_EQ(gm.craneprcntText->text, "50%");
    EXPECT_TRUE(active(gm.truckstone1));
    EXPECT_FALSE(active(gm.bucketrock));
    // The delivery empties the bucket's count, and that is why the next one without a new rock
    // leaves levelEightCounter at 1.
    EXPECT_EQ(gm.rocksCounter, 0);
    EXPECT_EQ(countNamed(world.engine, "deliveredRock"), 2) << "the template and one copy";
    deliver();
    EXPECT_EQ(gm.levelEightCounter, 1) << "the bucket came back empty";
    touchRock();
    deliver();
    EXPECT_EQ(gm.levelEightCounter, 2);
    EXPECT_EQ(gm.craneprcntText->text, "100%");
    EXPECT_TRUE(active(gm.truckstone2));
    // Stops just short of two seconds after the second delivery; the next run crosses that moment,
    // which pins the delay from both sides.
    world.run(2 - kTriggerEps);
    EXPECT_FALSE(finished(gm));
    world.run(2 * kTriggerEps);
    EXPECT_TRUE(finished(gm));
}

TEST_F(CraneLoading, TheCraneTakesARockWithAnyPartOfItsBodyAndOtherMachinesDoNot) {
    GameObject& bucket = *world.engine.createObject("Bucket", &crane->transform());
    bucket.addComponent<BoxCollider>()->size = Vec3(0.5f);
    // With the crane at z = 52.9, the child at local z = 5 stands at 57.9, which is 2.1 from the
    // rock at 60: the same gap that touchRock() uses.
    bucket.transform().setLocalPosition(Vec3(0.f, 0.f, 5.f));
    GameObject& rock = addVolume(world, "rock", Vec3(300.f, 0.f, 60.f), false);
    rock.addComponent<slidingstonescollision>();
    const Ref<GameObject> left(&rock);
    // The digger stands at that same distance, so its name is what keeps it from taking the rock.
    GameObject& digger = addBody(world, "Digger", Vec3(300.f, 0.f, 57.9f), "Untagged", true);
    world.frames(3);
    EXPECT_TRUE(left) << "a digger is not the crane";
    // Cleared away so that it does not stand where the bucket is about to arrive.
    digger.transform().setPosition(Vec3(0.f, 0.f, -100.f));
    // Only the bucket reaches the rock; the crane's own box stays 5 m short of it.
    crane->transform().setPosition(Vec3(300.f, 0.f, 52.9f));
    world.frames(3);
    EXPECT_FALSE(left);
    EXPECT_EQ(gm.rocksCounter, 1);
}

TEST_F(CraneLoading, ASixthRockTouchedWithOneLoadStaysInPlace) {
    // Nothing is delivered in between, so the count climbs to 5 and stays there.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(touchRock()) << i;
    EXPECT_TRUE(touchRock());
    EXPECT_EQ(gm.rocksCounter, 5);
}

TEST_F(CraneLoading, TutorialMovesItsHighlightFromArmDownToArmUpAndEndsAtTheFirstDelivery) {
    gm.eightTutorialBool = true;
    // Sets up the state the tutorial would have reached: the down-arm button is visible, shrunk to
    // 0.8 and pulsing without end.
    gm.cranedownArmBtn->setActive(true);
    gm.cranedownArmBtn->transform().setLocalScale(Vec3(0.8f));
    Tweens::scale(gm.cranedownArmBtn->transform(), 1.f, 0.6f).setLoops(-1);
    touchRock();
    EXPECT_FALSE(active(gm.cranedownArmBtn));
    // The pulse has to be stopped as well as hidden, and the scale put back to 1; otherwise the
    // button would return at whatever size the pulse had left it.
    EXPECT_EQ(Tweens::count(gm.cranedownArmBtn->transform()), 0);
    EXPECT_EQ(gm.cranedownArmBtn->transform().localScale(), Vec3(1.f));
    EXPECT_TRUE(active(gm.craneupArmBtn));
    EXPECT_EQ(Tweens::count(gm.craneupArmBtn->transform()), 1);
    EXPECT_TRUE(gm.leftTxtBool);
    gm.craneupArmBtn->setActive(false);  // the up-arm step of the crane hands over to the slew
    // An odd size, so that the check for 1 after the delivery proves a reset and not an untouched
    // value.
    gm.cranleftBodyBtn->transform().setLocalScale(Vec3(0.7f));
    deliver();
    EXPECT_FALSE(gm.eightTutorialBool);
    EXPECT_EQ(gm.cranleftBodyBtn->transform().localScale(), Vec3(1.f));
    for (auto button : {gm.doTxt, gm.craneupArmBtn, gm.cranedownArmBtn, gm.craneRightBodyBtns})
        EXPECT_TRUE(active(button)) << button->name();
}

// Level 9: standing trees for the grip crane's hook and a delivery spot for the fallen ones.
TEST(GripCraneTrees, HookAndDeliveryTakeTurnsAndTwoDeliveriesFinish) {
    ConstructionWorld world;
    // FillReferences fills single references but not lists, so the fallen trees are added here,
    // before the manager wakes. They start hidden and are revealed one by one as trees are hooked.
    world.extraSetUp = [](ConstructionWorld& w, gamemanager& gm) {
        for (int i = 0; i < 2; ++i) {
            GameObject* fallen = w.engine.createObject("fallenTree" + std::to_string(i));
            fallen->setActive(false);
            gm.leveltenfallentree.push_back(fallen);
        }
        gm.deliveredTree->setName("deliveredTree");
    };
    gamemanager& gm = world.startLevel(9);
    gm.textOkBtnfunc();
    // Trees stand 20 apart, so a push into one does not touch the next; the kinematic body keeps a
    // tree in place when it is struck.
    auto tree = [&](int i) -> GameObject& {
        GameObject& t = addVolume(world, "tree", Vec3(300.f, 0.f, 20.f * i));
        t.addComponent<Rigidbody>()->isKinematic = true;
        t.addComponent<treeattachment>();
        return t;
    };
    GameObject& spot = addVolume(world, "deliverySpot", kDrop);
    spot.addComponent<treetrigger>();
    GameObject& first = tree(0);
    // Held as a Ref because the test asks later whether this tree still exists, which a plain
    // reference could not answer.
    const Ref<GameObject> second(&tree(1));
    // Gives the new components a frame to start before anything runs into them.
    world.frames(1);

    pushInto(world, first, "KUNDA");
    EXPECT_TRUE(gm.leveltentreeOnceBool);
    EXPECT_TRUE(active(gm.treeArrow));
    EXPECT_TRUE(active(gm.leveltenfallentree[0]));
    pushInto(world, *second, "KUNDA");
    EXPECT_TRUE(second) << "a tree already hangs on the hook";
    EXPECT_FALSE(active(gm.leveltenfallentree[1]));

    pushInto(world, spot, "fallen", "fallentree");
    EXPECT_EQ(gm.fallentreeCounter, 1);
    EXPECT_EQ(gm.gripcraneprcnttext->text, "50%");
    // One of two trees delivered is 1 / 2 = 0.5. Level 9 uses the bar at its own index.
    EXPECT_FLOAT_EQ(gm.CompletionSlider[9]->value(), 0.5f);
    EXPECT_EQ(countNamed(world.engine, "deliveredTree"), 2) << "the template and one copy";
    pushInto(world, spot, "fallen", "fallentree");
    EXPECT_EQ(gm.fallentreeCounter, 1) << "no tree was hooked since";

    // The delivery freed the hook, so the tree refused before is now accepted and reveals the
    // second fallen one.
    pushInto(world, *second, "KUNDA");
    EXPECT_TRUE(active(gm.leveltenfallentree[1]));
    pushInto(world, spot, "fallen", "fallentree");
    EXPECT_EQ(gm.gripcraneprcnttext->text, "100%");
    EXPECT_FLOAT_EQ(gm.CompletionSlider[9]->value(), 1.f);
    world.run(3 - kTriggerEps);
    EXPECT_FALSE(finished(gm));
    world.run(2 * kTriggerEps);
    EXPECT_TRUE(finished(gm));
}

// Level 10: stones for the hook to carry one at a time to the drop zone.
TEST(GripCraneStones, TheHookCarriesOneStoneAtATimeAndTwoDropsFinish) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(10);
    gm.textOkBtnfunc();
    GameObject& zone = addVolume(world, "stoneTrigger", kDrop);
    auto stone = [&](int i) -> GameObject& {
        GameObject& s = addVolume(world, "stone", Vec3(300.f, 0.f, 20.f * i));
        s.getComponent<BoxCollider>()->size = Vec3(1.f);
        // Each stone is told which volume is its drop zone; all stones share the one zone.
        s.addComponent<destroycarstone>()->trigger = &zone;
        return s;
    };
    GameObject& first = stone(0);
    GameObject& second = stone(1);
    world.frames(1);

    // The scene's hook is a trigger: it catches a stone and pushes nothing.
    GameObject& hook = pushInto(world, first, "KUNDA");
    hook.getComponent<BoxCollider>()->isTrigger = true;
    EXPECT_TRUE(gm.levelElevenStoneBool);
    // Hanging means becoming a child of the hook, so moving the hook is enough to carry the stone
    // to the zone later.
    EXPECT_EQ(first.transform().parent(), &hook.transform());
    EXPECT_TRUE(active(gm.arrow));
    moveInto(world, hook, second);
    // The second stone still has the parent that it was created under, the level's environment.
    EXPECT_EQ(second.transform().parent(), &world.gm->levels[10]->transform())
        << "one stone hangs already";

    moveInto(world, hook, zone);
    EXPECT_FALSE(gm.levelElevenStoneBool);
    EXPECT_EQ(gm.levelElevenStoneCounter, 1);
    EXPECT_EQ(gm.gripcraneprcnttext->text, "50%");
    // A dropped stone leaves the hook, gets a body of its own and becomes solid, so it can lie and
    // roll in the zone like a real rock.
    EXPECT_EQ(first.transform().parent(), nullptr);
    // An ASSERT, because the next line reads the body's mass through this pointer.
    ASSERT_NE(first.getComponent<Rigidbody>(), nullptr);
    EXPECT_EQ(first.getComponent<Rigidbody>()->mass, 50.f);
    EXPECT_FALSE(first.getComponent<BoxCollider>()->isTrigger);
    EXPECT_FALSE(active(gm.arrow));
    moveInto(world, hook, first);
    EXPECT_EQ(first.transform().parent(), nullptr) << "a stone laid in the zone stays there";
    EXPECT_FALSE(gm.levelElevenStoneBool);

    moveInto(world, hook, second);
    // The first stone rolling out of the zone and back while the second hangs counts nothing.
    first.transform().setPosition(kDrop + Vec3(0.f, 0.f, 30.f));
    world.frames(2);
    first.transform().setPosition(kDrop);
    world.frames(2);
    EXPECT_EQ(gm.levelElevenStoneCounter, 1);
    EXPECT_EQ(second.transform().parent(), &hook.transform());
    moveInto(world, hook, zone);
    EXPECT_EQ(gm.gripcraneprcnttext->text, "100%");
    world.run(3 - kTriggerEps);
    EXPECT_FALSE(finished(gm));
    world.run(2 * kTriggerEps);
    EXPECT_TRUE(finished(gm));
}

// Level 11: the wrecked car, from the hook to the truck's load bed.
TEST(GripCraneWreck, BarGoesFromPointSixToPointEightOnTheHookAndToOneOnTheTruck) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(11);
    gm.textOkBtnfunc();
    // Level 11 goes on filling the bar of index 9, not one of its own. Starting from 0.6, the hook
    // adds 0.2 to make 0.8 and the truck another 0.2 to make 1.
    gm.CompletionSlider[9]->setValue(0.6f);
    GameObject& car = addVolume(world, "wreckedCar", Vec3(300.f, 0.f, 0.f));
    car.addComponent<carTrigger>();
    world.frames(1);
    GameObject& hook = pushInto(world, car, "KUNDA");
    EXPECT_EQ(car.transform().parent(), &hook.transform());
    EXPECT_NEAR(gm.CompletionSlider[9]->value(), 0.8f, 1e-5);
    pushInto(world, car, "BackBody");
    EXPECT_NEAR(gm.CompletionSlider[9]->value(), 1.f, 1e-5);
    EXPECT_TRUE(active(gm.leveltwlvDestroycarmodel));
    // The wreck itself ends up at the world's origin, while the manager's own car model is shown
    // in its place.
    EXPECT_NEAR(glm::length(car.transform().position()), 0.f, 1e-4);
    EXPECT_TRUE(world.log.contains("challllllll"));
    world.run(3 - kTriggerEps);
    EXPECT_FALSE(finished(gm));
    world.run(2 * kTriggerEps);
    EXPECT_TRUE(finished(gm));
}

// Level 20: the bridge site.
TEST(GripCraneBridge, CraneIsHeldTwoSecondsUnderTheFadeAndTheLevelFinishesThreeSecondsLater) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(20);
    gm.textOkBtnfunc();
    GameObject& site = addVolume(world, "bridgeSite", kDrop);
    auto* bridge = site.addComponent<bridgetrigger>();
    bridge->bridgePillars = &world.addToLevel("pillars");
    bridge->bridgePillars->setActive(false);
    bridge->bridgefence = &world.addToLevel("fence");
    bridge->bridgeRoad = &world.addToLevel("oldRoad");
    // Both start inactive in this world, so they are switched on first; otherwise the later checks
    // that they are hidden would hold without the trigger doing anything.
    gm.gripPilars->setActive(true);
    gm.bridgeDirection->setActive(true);
    // The level's real machine is used here because its body is the one to be frozen. The world
    // gives it no collider, and without one it could not enter the site.
    GameObject& crane = *gm.cars[20];
    crane.addComponent<BoxCollider>();
    moveInto(world, crane, site);
    EXPECT_TRUE(frozen(crane));
    EXPECT_TRUE(active(gm.fadePanel));
    EXPECT_FALSE(active(gm.road));
    EXPECT_TRUE(active(gm.roadPatch));
    EXPECT_FALSE(active(gm.bridgeDirection));
    EXPECT_FALSE(active(gm.gripPilars));
    EXPECT_TRUE(active(gm.bridge));
    EXPECT_FALSE(active(bridge->bridgefence));
    EXPECT_FALSE(active(bridge->bridgeRoad));
    EXPECT_TRUE(active(bridge->bridgePillars));
    world.run(2 - kTriggerEps);
    EXPECT_TRUE(frozen(crane));
    world.run(2 * kTriggerEps);
    EXPECT_FALSE(frozen(crane));
    EXPECT_FALSE(active(gm.fadePanel));
    // Counted from the arrival, the crane is let go at 2 s and the level finishes at 5 s. The
    // clock stands at 2 s plus kTriggerEps here, so this run ends at 5 s minus kTriggerEps.
    world.run(3 - 2 * kTriggerEps);
    EXPECT_FALSE(finished(gm));
    world.run(2 * kTriggerEps);
    EXPECT_TRUE(finished(gm));
}

}  // namespace
}  // namespace gw::test
