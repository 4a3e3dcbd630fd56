/*
 * Drives the construction level's trigger and start scripts through a simulated world and checks
 * what they do to machines, cameras, controls and the fade. Each test starts a level in a fresh
 * ConstructionWorld, hangs the script under test on an object, then causes an entry or lets a
 * frame pass and reads the result from the gamemanager's fields. Script fields have to be filled
 * in before the entry or the frame that makes the script act. Timed steps are checked just before
 * and just after their due moment, kTriggerEps on either side, so a wait that becomes longer or
 * shorter fails the test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/camera/FollowCamera.h"
#include "engine/fx/Animator.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/fx/Tweens.h"
#include "engine/ui/Slider.h"
#include "game/construction/TrackPad.h"
#include "game/construction/activeenviormnet.h"
#include "game/construction/asphaltfilltrigger.h"
#include "game/construction/asphalttrigger.h"
#include "game/construction/bigstonecollision.h"
#include "game/construction/craneanimtrigger.h"
#include "game/construction/driggerbtntrigger.h"
#include "game/construction/dumbtrigger.h"
#include "game/construction/eghteenstart.h"
#include "game/construction/leveleightstart.h"
#include "game/construction/levelelevenstart.h"
#include "game/construction/levelforteentrigger.h"
#include "game/construction/levelthirteenstart.h"
#include "game/construction/leveltwelvetrigger.h"
#include "game/construction/loadertrigger.h"
#include "game/construction/pillar.h"
#include "game/construction/sandtrigger.h"
#include "game/construction/seventeenstart.h"
#include "game/construction/stonedriggertrigger.h"
#include "game/construction/tenstart.h"
#include "game/construction/texttrigger.h"
#include "game/construction/twentystart.h"
#include "game/machines/DiggerController.h"
#include "game/machines/sandThrowercontroller.h"
#include "tests/construction/TriggerHelpers.h"

namespace gw::test {
namespace {

// Volumes stand at kSpot. kAway lies 60 units further along z, which takes a machine out of the
// volume so that its return counts as a new entry.
const Vec3 kSpot{500.f, 0.f, 0.f};
const Vec3 kAway{500.f, 0.f, 60.f};

// The level's own machine, given a collider, driven into the volume.
GameObject& arrive(ConstructionWorld& w, const GameObject& volume) {
    // levelCar() is read at call time, so the level must already be started and the trigger
    // already equipped when arrive() is called.
    GameObject& machine = *w.gm->levelCar();
    // The collider is added only when missing, so a machine that already has one keeps its own
    // size and does not end up with two.
    if (!machine.getComponent<BoxCollider>()) machine.addComponent<BoxCollider>()->size = Vec3(1.f);
    moveInto(w, machine, volume);
    return machine;
}

// Makes a bare positioned object for a trigger's target field. Callers place it away from kSpot,
// so a machine found there must have been moved by the trigger.
GameObject& marker(ConstructionWorld& w, const char* name, Vec3 at) {
    GameObject& m = w.addToLevel(name);
    m.transform().setPosition(at);
    return m;
}

// Callers compare this with zero to a tolerance of 1e-4, which allows for float rounding in the
// positions.
float distance(const GameObject& a, Vec3 b) {
    return glm::distance(a.transform().position(), b);
}

// A staging trigger: the machine arrives, is caught (frozen, under the fade) and the fade
// lifts after the trigger's wait; a second arrival changes nothing.
struct StagingCase {
    const char* name;
    int level;
    // Adds the trigger and fills its fields. It runs after the level has started, so it may read
    // the gamemanager.
    std::function<void(ConstructionWorld&, GameObject& volume)> equip;
    std::function<GameObject*(ConstructionWorld&)> held;  // the body the trigger freezes
    // Seconds from arrival until the fade is gone.
    double unfade;
};

// Every row gets its own world, so a trigger's used-up state or a moved machine cannot leak into
// the next row.
TEST(StagingTriggers, CatchTheMachineUnderAFadeThatLiftsAfterTheirWaitAndActOnce) {
    // A function rather than a pointer, because the table is built before any world exists and the
    // machine is known only once the row's level has started.
    auto levelMachine = [](ConstructionWorld& w) { return w.gm->levelCar(); };
    const StagingCase cases[] = {
        {"cutter at the stones", 3,
         [](ConstructionWorld& w, GameObject& v) {
             v.addComponent<bigstonecollision>()->cutter = w.gm->levelCar();
         },
         levelMachine, 1.5},
        {"digger at its spot", 0,
         [](ConstructionWorld& w, GameObject& v) {
             v.addComponent<stonedriggertrigger>()->drigger = w.gm->levelCar();
         },
         levelMachine, 1.5},
        {"dump truck at the tipping spot", 5,
         [](ConstructionWorld&, GameObject& v) { v.addComponent<dumbtrigger>(); }, levelMachine, 2},
        {"digger at the landslide", 13,
         [](ConstructionWorld&, GameObject& v) { v.addComponent<levelforteentrigger>(); },
         levelMachine, 2},
        {"grip crane at the pillar", 20,
         [](ConstructionWorld&, GameObject& v) { v.addComponent<pillar>(); }, levelMachine, 2},
        {"sand thrower at the sand spot", 16,
         [](ConstructionWorld&, GameObject& v) { v.addComponent<sandtrigger>(); }, levelMachine, 2},
        {"sand thrower at the asphalt spot", 18,
         [](ConstructionWorld&, GameObject& v) { v.addComponent<asphaltfilltrigger>(); },
         levelMachine, 2},
        {"sand thrower onto the asphalt road", 16,
         [](ConstructionWorld&, GameObject& v) { v.addComponent<asphalttrigger>(); }, levelMachine,
         2},
    };
    for (const StagingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConstructionWorld world;
        gamemanager& gm = world.startLevel(c.level);
        world.run(12.5);  // past the opening cutscenes and their fades
        gm.textOkBtnfunc();
        GameObject& volume = addVolume(world, "spot", kSpot);
        c.equip(world, volume);
        // The component gets one frame in the world before the machine enters, so its start-up
        // work is not mixed up with the entry.
        world.frames(1);
        arrive(world, volume);
        EXPECT_TRUE(frozen(*c.held(world)));
        EXPECT_TRUE(active(gm.fadePanel));
        // For a wait of 1.5 this stops at 1.5 minus kTriggerEps with the fade still up. The next
        // run of two kTriggerEps ends at 1.5 plus kTriggerEps, where it must be gone.
        world.run(c.unfade - kTriggerEps);
        EXPECT_TRUE(active(gm.fadePanel));
        world.run(2 * kTriggerEps);
        EXPECT_FALSE(active(gm.fadePanel));
        GameObject& machine = *gm.levelCar();
        // The machine has to leave before it can enter again. Two frames at kAway let the old
        // contact end, otherwise moving back would not be a fresh entry.
        machine.transform().setPosition(kAway);
        world.frames(2);
        moveInto(world, machine, volume);
        // The first fade has already lifted, so an active panel here could only come from the
        // trigger acting a second time.
        EXPECT_FALSE(active(gm.fadePanel)) << "a second arrival";
    }
}

// The clock runs from arrival: sand starts at 2 seconds, at 7 it stops and the machine is moved
// under a fade, and at 9 the machine is released.
TEST(StagingTriggers, SandSpotHoldsTheMachineNineSecondsAndMovesItBeforeRelease) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(16);
    gm.textOkBtnfunc();
    GameObject& volume = addVolume(world, "spot", kSpot);
    auto* sand = volume.addComponent<sandtrigger>();
    // The target is 20 units along z, far enough from the volume that the later position check
    // tells the two places apart.
    sand->newPosition = &marker(world, "next", kSpot + Vec3(0.f, 0.f, 20.f));
    sand->sandParticles = world.addToLevel("sand").addComponent<ParticleSystem>();
    sand->spotDirection = &world.addToLevel("toNextSpot");
    // Switched off first, so finding it active at the end shows that the trigger turned it on.
    sand->spotDirection->setActive(false);
    auto* drive = gm.cars[16]->getComponent<sandThrowercontroller>();
    // Gives the machine a forward input before it arrives. Without it, the zero expected after the
    // entry would prove nothing.
    drive->moveInputFunc(1);
    GameObject& machine = arrive(world, volume);
    EXPECT_EQ(drive->moveInput, 0.f);
    EXPECT_FALSE(active(gm.sandthrowerMoveControls));
    EXPECT_TRUE(active(gm.simpleCamera[16]));
    // On arrival the machine is snapped to one unit above the volume's position.
    EXPECT_NEAR(distance(machine, kSpot + Vec3(0.f, 1.f, 0.f)), 0.f, 1e-4);
    world.run(2 + kTriggerEps);
    EXPECT_TRUE(sand->sandParticles->isPlaying());
    // Brings the clock to 7 seconds plus kTriggerEps.
    world.run(5);
    EXPECT_FALSE(sand->sandParticles->isEmitting());
    EXPECT_FALSE(active(gm.simpleCamera[16]));
    EXPECT_TRUE(active(gm.fadePanel));
    // The second move goes to the marker's exact position, without the one unit of height added on
    // arrival.
    EXPECT_NEAR(distance(machine, kSpot + Vec3(0.f, 0.f, 20.f)), 0.f, 1e-4);
    // From 7 plus kTriggerEps this reaches 9 minus kTriggerEps, the last moment the machine must
    // still be frozen. The next run crosses 9.
    world.run(2 - 2 * kTriggerEps);
    EXPECT_TRUE(frozen(machine));
    world.run(2 * kTriggerEps);
    EXPECT_FALSE(frozen(machine));
    EXPECT_TRUE(active(gm.sandthrowerMoveControls));
    EXPECT_TRUE(active(sand->spotDirection));
}

// The speed limit is the visible sign of the two phases: 3 as soon as the machine is caught, 2
// once it is let go after two seconds.
TEST(StagingTriggers, AsphaltRoadHoldsTheSandThrowerAtThreeAndReleasesItAtTwo) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(16);
    gm.textOkBtnfunc();
    GameObject& volume = addVolume(world, "road", kSpot);
    auto* road = volume.addComponent<asphalttrigger>();
    road->asphaltCamera = &world.addToLevel("asphaltCamera");
    road->asphaltCamera->setActive(false);
    road->newposition = &marker(world, "roadStart", kSpot + Vec3(1.f, 0.f, 0.f));
    // A half-full bar makes the reset to zero at the end visible.
    gm.CompletionSlider[16]->setValue(0.5f);
    GameObject& machine = arrive(world, volume);
    auto* drive = machine.getComponent<sandThrowercontroller>();
    EXPECT_EQ(drive->maxSpeed, 3);
    // The marker is at x + 1 and the trigger adds one unit of height, hence the offset (1, 1, 0).
    EXPECT_NEAR(distance(machine, kSpot + Vec3(1.f, 1.f, 0.f)), 0.f, 1e-4);
    // The camera becomes a child of the machine, so it follows without any script moving it.
    EXPECT_EQ(road->asphaltCamera->transform().parent(), &machine.transform());
    EXPECT_TRUE(active(road->asphaltCamera));
    world.run(2 + kTriggerEps);
    EXPECT_EQ(drive->maxSpeed, 2);
    EXPECT_FALSE(frozen(machine));
    EXPECT_FALSE(active(gm.sandtruckTurnControls));
    EXPECT_EQ(gm.CompletionSlider[16]->value(), 0.f);
}

TEST(StagingTriggers, LoaderHandsOverToTheGripCraneAndTheAutoButtonShowsTwoSecondsLater) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(11);
    gm.textOkBtnfunc();
    GameObject& volume = addVolume(world, "swap", kSpot);
    // The trigger destroys itself during the test, after which the plain reference must not be
    // used. This Ref turns false instead, which the last check relies on.
    const Ref<GameObject> trigger(&volume);
    auto* swap = volume.addComponent<leveltwelvetrigger>();
    // The crane waits inactive 40 units away, so both its activation and its jump to the parked
    // model's place can be seen.
    GameObject& crane = addBody(world, "GripCrane", kSpot + Vec3(0.f, 0.f, 40.f), "Untagged", true);
    crane.setActive(false);
    swap->gripcrane = &crane;
    swap->gripCraneModel = &marker(world, "parkedGripCrane", kSpot + Vec3(3.f, 0.f, 0.f));
    GameObject& loader = arrive(world, volume);
    EXPECT_FALSE(loader.activeSelf());
    EXPECT_TRUE(crane.activeSelf());
    EXPECT_TRUE(frozen(crane));
    EXPECT_NEAR(distance(crane, kSpot + Vec3(3.f, 0.f, 0.f)), 0.f, 1e-4);
    // The follow camera must switch to the crane, since the loader it would otherwise track is now
    // inactive.
    EXPECT_EQ(gm.cam->follow.get(), &crane.transform());
    EXPECT_FLOAT_EQ(gm.cam->rig(FollowCamera::Rig::Middle).trackedObjectOffset.y, 0.4f);
    // The level started is 11, but the slider checked here is the one at index 9.
    EXPECT_FLOAT_EQ(gm.CompletionSlider[9]->value(), 0.6f);
    // Everything above happens on arrival. Only the auto button waits, and it must still be hidden
    // just short of two seconds.
    world.run(2 - kTriggerEps);
    EXPECT_FALSE(active(gm.autoBtn));
    world.run(2 * kTriggerEps);
    EXPECT_TRUE(active(gm.autoBtn));
    EXPECT_FALSE(active(gm.fadePanel));
    EXPECT_FALSE(trigger) << "the trigger removes itself";
}

// No time is run after the arrival, so the whole handover has to happen on the entry itself.
TEST(StagingTriggers, LoaderLeavesTheRollerLevelToTheRollerUnderTheFixedCamera) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(17);
    gm.textOkBtnfunc();
    GameObject& volume = addVolume(world, "swap", kSpot);
    auto* swap = volume.addComponent<loadertrigger>();
    swap->newPosition = &marker(world, "rollerStart", kSpot + Vec3(0.f, 0.f, 10.f));
    GameObject& loader = arrive(world, volume);
    EXPECT_FALSE(loader.activeSelf());
    EXPECT_FALSE(active(gm.controlers[17]));
    EXPECT_FALSE(gm.cam->gameObject().activeSelf());
    EXPECT_TRUE(active(gm.roller));
    EXPECT_TRUE(active(gm.rollerControls));
    // The marker's z offset of 10 plus one unit of height gives (0, 1, 10).
    EXPECT_NEAR(distance(*gm.roller, kSpot + Vec3(0.f, 1.f, 10.f)), 0.f, 1e-4);
    EXPECT_EQ(gm.simpleCamera[17]->transform().parent(), &gm.roller->transform());
    EXPECT_TRUE(gm.simpleCamera[17]->activeSelf());
    EXPECT_FALSE(gm.CompletionSlider[17]->gameObject().activeSelf());
}

// Both times in the name count from the button press, not from the arrival.
TEST(StagingTriggers, CutterButtonHandsTheCutterBackAfterTwoSecondsAndLiftsTheFadeAtThreeAndAHalf) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(3);
    gm.textOkBtnfunc();
    GameObject& volume = addVolume(world, "stones", kSpot);
    auto* stones = volume.addComponent<bigstonecollision>();
    stones->cutter = gm.cars[3];
    stones->cam = &world.addToLevel("stoneCamera");
    stones->cutterbtn = &world.addToLevel("cutterButton");
    GameObject& cutter = arrive(world, volume);
    // Two seconds outlast the 1.5 second arrival fade, so the fade seen later in this test belongs
    // to the button.
    world.run(2);
    EXPECT_TRUE(active(gm.cutterprcntimg));
    EXPECT_TRUE(active(stones->cam));
    stones->cutterBtnFunc();
    EXPECT_FALSE(active(stones->cutterbtn));
    // Stops just short of two seconds after the press, and the next run goes just past it. The
    // cutter must change from frozen to free in between.
    world.run(2 - kTriggerEps);
    EXPECT_TRUE(frozen(cutter));
    world.run(2 * kTriggerEps);
    EXPECT_FALSE(frozen(cutter));
    EXPECT_FALSE(active(stones->cam));
    EXPECT_TRUE(active(gm.cuttermoveControls));
    EXPECT_TRUE(active(gm.fadePanel));
    // The clock stands at 2 plus kTriggerEps, so another 1.5 seconds ends just past 3.5, where the
    // fade must be gone.
    world.run(1.5);
    EXPECT_FALSE(active(gm.fadePanel));
}

// Each row's equip sets the opposite of what its check expects wherever that is not already the
// case, so a script that does nothing fails.
TEST(StartScripts, AdjustTheirLevelWhenItStarts) {
    struct Case {
        const char* name;
        int level;
        // Runs before the frame in which the script starts, check runs after it. Both receive the
        // object that carries the script.
        std::function<void(ConstructionWorld&, GameObject&)> equip;
        std::function<void(ConstructionWorld&, GameObject&)> check;
    };
    const Case cases[] = {
        {"tree level hides its sliders", 9,
         [](ConstructionWorld& w, GameObject& o) {
             o.addComponent<tenstart>()->sliders = &w.addToLevel("sliders");
         },
         [](ConstructionWorld&, GameObject& o) {
             EXPECT_FALSE(active(o.getComponent<tenstart>()->sliders));
         }},
        {"stone level hides its controls", 10,
         [](ConstructionWorld& w, GameObject& o) {
             o.addComponent<levelelevenstart>()->controls = &w.addToLevel("c");
         },
         [](ConstructionWorld&, GameObject& o) {
             EXPECT_FALSE(active(o.getComponent<levelelevenstart>()->controls));
         }},
        {"wreck level shows the wreck", 12,
         [](ConstructionWorld& w, GameObject& o) {
             auto* s = o.addComponent<levelthirteenstart>();
             s->destroycarModel = &w.addToLevel("wreck");
             s->destroycarModel->setActive(false);
         },
         [](ConstructionWorld&, GameObject& o) {
             EXPECT_TRUE(active(o.getComponent<levelthirteenstart>()->destroycarModel));
         }},
        {"roller level shows the roller", 17,
         [](ConstructionWorld& w, GameObject& o) {
             auto* s = o.addComponent<eghteenstart>();
             s->roller = &w.addToLevel("roller");
             s->roller->setActive(false);
         },
         [](ConstructionWorld&, GameObject& o) {
             EXPECT_TRUE(active(o.getComponent<eghteenstart>()->roller));
         }},
        {"sand level rides the fixed camera on the crawling sand thrower", 16,
         [](ConstructionWorld&, GameObject& o) { o.addComponent<seventeenstart>(); },
         [](ConstructionWorld& w, GameObject&) {
             EXPECT_FALSE(w.gm->cam->gameObject().activeSelf());
             EXPECT_EQ(w.gm->simpleCamera[16]->transform().parent(), &w.gm->cars[16]->transform());
             // The limit of 1 is lower than the 3 and 2 that the asphalt road trigger sets on the
             // same kind of machine.
             EXPECT_EQ(w.gm->cars[16]->getComponent<sandThrowercontroller>()->maxSpeed, 1);
         }},
        {"paver level rides its camera on the paver", 19,
         [](ConstructionWorld& w, GameObject& o) {
             o.addComponent<twentystart>()->twntycamera = &w.addToLevel("cam");
         },
         [](ConstructionWorld& w, GameObject& o) {
             EXPECT_EQ(o.getComponent<twentystart>()->twntycamera->transform().parent(),
                       &w.gm->cars[19]->transform());
         }},
        {"crane tutorial starts frozen with the arm-down button pulsing", 7,
         [](ConstructionWorld& w, GameObject& o) {
             auto* s = o.addComponent<leveleightstart>();
             s->cam = &w.addToLevel("tutorialCamera");
             s->cam->setActive(false);
             s->craneMoveControls = &w.addToLevel("craneMove");
             // Turned off beforehand, because the script is expected to turn these controls on
             // while hiding its own craneMoveControls.
             w.gm->craneControls->setActive(false);
         },
         [](ConstructionWorld& w, GameObject& o) {
             gamemanager& gm = *w.gm;
             auto* s = o.getComponent<leveleightstart>();
             EXPECT_FALSE(gm.trackpad->gameObject().activeSelf());
             EXPECT_TRUE(gm.eightTutorialBool);
             EXPECT_TRUE(active(gm.cranedownArmBtn));
             // The pulse is a tween on the button's transform. Exactly one is expected, so
             // starting it twice would fail.
             EXPECT_EQ(Tweens::count(gm.cranedownArmBtn->transform()), 1);
             EXPECT_TRUE(active(s->cam));
             EXPECT_FALSE(active(s->craneMoveControls));
             EXPECT_TRUE(active(gm.craneControls));
             EXPECT_TRUE(frozen(*gm.cars[7]));
         }},
        {"digger starts at its spot", 4,
         [](ConstructionWorld& w, GameObject& o) {
             auto* s = o.addComponent<driggerbtntrigger>();
             s->drigger = w.gm->cars[4];
             s->driggerBtn = &w.addToLevel("handle");
             s->driggerBtn->setActive(false);
             w.gm->driggerMoveControls->setActive(true);
             // A running input shows that the script clears it as well as freezing the digger.
             // Otherwise the stored input could take effect on release.
             w.gm->cars[4]->getComponent<DiggerController>()->moveInputFunc(1);
         },
         [](ConstructionWorld& w, GameObject& o) {
             EXPECT_FALSE(active(w.gm->driggerMoveControls));
             EXPECT_EQ(w.gm->cars[4]->getComponent<DiggerController>()->moveInput, 0.f);
             EXPECT_TRUE(active(o.getComponent<driggerbtntrigger>()->driggerBtn));
             EXPECT_TRUE(frozen(*w.gm->cars[4]));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ConstructionWorld world;
        world.startLevel(c.level);
        GameObject& script = world.addToLevel("script");
        c.equip(world, script);
        // One frame is enough for the start scripts, so work that a script puts off to a later
        // time would not be seen by check.
        world.frames(1);
        c.check(world, script);
    }
}

TEST(StartScripts, EnvironmentSwitchOnComesBeforeAnyStart) {
    ConstructionWorld world;
    world.startLevel(0);
    GameObject& environment = world.addToLevel("environment");
    environment.setActive(false);
    GameObject& holder = world.addToLevel("holder");
    // The holder stays inactive while the component is added and its field set, so the script
    // cannot wake with an empty field.
    holder.setActive(false);
    holder.addComponent<activeenviormnet>()->enviorment = &environment;
    // Activation alone must switch the environment on. No frame is run before the check, so work
    // done in a later start step would come too late.
    holder.setActive(true);
    EXPECT_TRUE(environment.activeSelf());
}

TEST(EventTriggers, HintShowsForTwoSecondsWhenTheGripCraneComesByThenTheTriggerGoes) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(10);
    GameObject& volume = addVolume(world, "hint", kSpot);
    // Taken before the entry because the trigger object is gone by the end, and only a Ref can
    // tell that.
    const Ref<GameObject> trigger(&volume);
    volume.addComponent<texttrigger>();
    pushInto(world, volume, "GripCrane");
    EXPECT_TRUE(active(gm.lvlElevenStonetxt));
    world.run(2);
    EXPECT_FALSE(active(gm.lvlElevenStonetxt));
    EXPECT_FALSE(trigger);
}

TEST(EventTriggers, PlayerPassingPlaysTheCraneAnimationBothWays) {
    ConstructionWorld world;
    world.startLevel(0);
    GameObject& volume = addVolume(world, "crane", kSpot);
    GameObject& crane = world.addToLevel("animatedCrane");
    crane.setActive(false);  // set up before it wakes, as a scene file does
    auto* anime = crane.addComponent<Animator>();
    anime->states = {"Idle", "CraneAnimation"};
    anime->parameters = {"forward", "reverse"};
    crane.setActive(true);
    volume.addComponent<craneanimtrigger>()->anime = anime;
    world.frames(1);
    // Both entries use the same object name and differ only in tag, so the pair shows that the
    // Player tag decides.
    pushInto(world, volume, "machine", "Untagged");
    EXPECT_EQ(anime->currentState(), "Idle");
    pushInto(world, volume, "machine", "Player");
    EXPECT_EQ(anime->currentState(), "CraneAnimation");
    // One pass sets both parameters. They are not alternatives chosen by the direction of travel.
    EXPECT_TRUE(anime->getBool("forward"));
    EXPECT_TRUE(anime->getBool("reverse"));
}

}  // namespace
}  // namespace gw::test
