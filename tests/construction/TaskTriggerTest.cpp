/*
 * Checks the triggers that count or detect a level's task and then finish the level. A table
 * covers the common pattern: push objects into a volume until one short of the threshold, read the
 * percentage, push the last one and wait for the finish. The later tests cover what the table
 * cannot show, such as frozen machines, rejected entries, cutscenes, the truck's two-step task and
 * pausing. Whether a level is finished is read from the stored preferences through finished(), not
 * from the trigger.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/camera/FollowCamera.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/construction/aftercutscene.h"
#include "game/construction/cutterstonecollision.h"
#include "game/construction/driggersnowtrigger.h"
#include "game/construction/endTrigger.h"
#include "game/construction/finishtrigger.h"
#include "game/construction/level1trigger.h"
#include "game/construction/levelninetrigger.h"
#include "game/construction/levelseventrigger.h"
#include "game/construction/leveltriger.h"
#include "game/construction/mudtrigger.h"
#include "game/construction/roadasphalttrig.h"
#include "game/construction/rollersandtrig.h"
#include "game/construction/sixteenfinishtrigger.h"
#include "game/construction/truckparkingtrigger.h"
#include "tests/construction/TriggerHelpers.h"

namespace gw::test {
namespace {

const Vec3 kSpot{500.f, 0.f, 0.f};

bool finished(const gamemanager& gm) {
    // Level 17 appears twice in the table below and must start unfinished both times, so this
    // stored flag must not carry over from one world to the next.
    return PlayerPrefs::GetInt("played" + std::to_string(gm.levelNum)) == 1;
}

// One task trigger: what one accepted entry is, how many reach the threshold, what the
// percentage shows just before and at the threshold, and the wait from there to the finish.
struct CountingCase {
    const char* name;
    int level;
    std::function<void(ConstructionWorld&, GameObject& volume)> equip;
    // i counts entries from zero. Only breakStone uses it, to place each stone.
    std::function<void(ConstructionWorld&, GameObject& volume, int i)> enter;
    int entries;
    // A pointer to member lets the table name a label before any gamemanager exists. It is applied
    // to the row's own gm later.
    Ref<Text> gamemanager::*shown;  // null: no percentage
    const char* beforeLast;
    const char* atLast;
    // Seconds from the last entry to the finish. Zero means the level must be finished as soon as
    // that entry returns.
    double delay;
};

// Builds an equip function for triggers that work with their fields left at the defaults.
template <class T>
auto equipWith() {
    return [](ConstructionWorld&, GameObject& v) { v.addComponent<T>(); };
}

// The lambda keeps only the pointer, so the tag must outlive the table. String literals do.
auto tagged(const char* tag) {
    return [tag](ConstructionWorld& w, GameObject& v, int) { pushInto(w, v, "lump", tag); };
}

// For triggers that recognise a machine by its object name. The tag is left at the helper's
// default.
auto named(const char* name) {
    return [name](ConstructionWorld& w, GameObject& v, int) { pushInto(w, v, name); };
}

// The level's cutter runs into the next of its stones and holds still while it breaks.
void breakStone(ConstructionWorld& w, GameObject&, int i) {
    // Stones stand 10 units apart along z, so the third one (i = 2) is at z = 20 and the cutter
    // touches one at a time.
    const Vec3 at = kSpot + Vec3(0.f, 0.f, 10.f * i);
    GameObject& stone = addVolume(w, "stone", at, false);
    stone.addComponent<cutterstonecollision>();
    GameObject& cutter = *w.gm->cars[3];
    if (!cutter.getComponent<BoxCollider>()) cutter.addComponent<BoxCollider>()->size = Vec3(0.5f);
    cutter.transform().setPosition(at + Vec3(0.f, 0.f, -2.1f));
    w.frames(3);
    EXPECT_TRUE(frozen(cutter)) << "stone " << i;
    // These two seconds are part of the entry. The table's delay of 1 for this row therefore
    // starts after them, about three seconds after the last contact.
    w.run(2);
    // A broken stone is removed and lets the cutter go; the last one stays solid a second
    // longer, so the cutter still touching it is caught again.
    if (i < 5) {
        EXPECT_FALSE(frozen(cutter)) << "stone " << i;
    }
    EXPECT_EQ(w.gm->level4StoneCollision, i + 1);
}

TEST(TaskTriggers, CountToTheirThresholdAndFinishTheLevelAfterTheirWait) {
    // The percentages follow from the counts: 24 of 25 lumps is 96%, 5 of 6 stones is cut down to
    // 83%, and 63 of 64 heaps to 98%. The snow delay is one second before its cutscene plus 14
    // seconds of it.
    const CountingCase cases[] = {
        {"digger to its goal", 0, equipWith<level1trigger>(), named("Digger"), 1, nullptr, "", "",
         0},
        {"snow", 1,
         [](ConstructionWorld& w, GameObject& v) {
             auto* t = v.addComponent<driggersnowtrigger>();
             t->prcntText = w.gm->drigerPrcntText;  // any label will do
         },
         tagged("snow"), 25, &gamemanager::drigerPrcntText, "96%", "100%", 1 + 14},
        {"cutter stones", 3, [](ConstructionWorld&, GameObject&) {}, breakStone, 6,
         &gamemanager::cutterprcnttext, "83%", "100%", 1},
        {"small stones", 4, equipWith<endTrigger>(), tagged("smallStones"), 10,
         &gamemanager::drigerPrcntText, "90%", "100%", 2},
        {"crane to its spot", 6, equipWith<levelseventrigger>(), named("Cranes"), 1, nullptr, "",
         "", 0},
        {"grip crane to its spot", 8, equipWith<levelninetrigger>(), named("GripCrane"), 1, nullptr,
         "", "", 0},
        {"broken stones", 13, equipWith<finishtrigger>(), tagged("totaStone"), 20,
         &gamemanager::drigerPrcntText, "95%", "100%", 0},
        {"sand thrower to its goal", 15, equipWith<sixteenfinishtrigger>(), named("SandThrower"), 1,
         nullptr, "", "", 0},
        {"sand heaps", 16, equipWith<mudtrigger>(), tagged("sand"), 64, &gamemanager::sandPrcntText,
         "98%", "100%", 3},
        {"roller on sand", 17, equipWith<rollersandtrig>(), tagged("sand"), 64,
         &gamemanager::rollerprcntText, "98%", "100%", 1.5},
        {"asphalt heaps", 18, equipWith<mudtrigger>(), tagged("sand"), 64,
         &gamemanager::sandPrcntText, "98%", "100%", 3},
        {"loader to its goal", 17, equipWith<leveltriger>(), named("Loader"), 1, nullptr, "", "",
         0},
    };
    for (const CountingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ConstructionWorld world;
        gamemanager& gm = world.startLevel(c.level);
        gm.textOkBtnfunc();
        GameObject& volume = addVolume(world, "volume", kSpot);
        c.equip(world, volume);
        world.frames(1);
        // Stops one entry short of the threshold: 24 pushes for 25 entries, none at all for 1.
        for (int i = 0; i + 1 < c.entries; ++i) c.enter(world, volume, i);
        if (c.shown) {
            EXPECT_EQ((gm.*c.shown)->text, c.beforeLast);
        }
        EXPECT_FALSE(finished(gm));
        c.enter(world, volume, c.entries - 1);
        if (c.shown) {
            EXPECT_EQ((gm.*c.shown)->text, c.atLast);
        }
        // Rows without a delay skip the waiting, so their finish is checked without running any
        // extra time.
        if (c.delay > 0) {
            world.run(c.delay - kTriggerEps);
            EXPECT_FALSE(finished(gm));
            world.run(2 * kTriggerEps);
        }
        EXPECT_TRUE(finished(gm));
        EXPECT_FALSE(gm.isTime);
        EXPECT_EQ(world.log.count(LogLevel::Error), 0);
    }
}

// The sand thrower's trigger is the exception that leaves its machine free. All four disable their
// own collider, which rules out a second entry.
TEST(TaskTriggers, ArrivalTriggersFreezeTheMachineThatArrived) {
    const struct {
        int level;
        const char* machine;
        std::function<void(GameObject&)> equip;
        bool freezes;
    } cases[] = {
        {0, "Digger", [](GameObject& v) { v.addComponent<level1trigger>(); }, true},
        {6, "Cranes", [](GameObject& v) { v.addComponent<levelseventrigger>(); }, true},
        {8, "GripCrane", [](GameObject& v) { v.addComponent<levelninetrigger>(); }, true},
        {15, "SandThrower", [](GameObject& v) { v.addComponent<sixteenfinishtrigger>(); }, false},
    };
    for (const auto& c : cases) {
        ConstructionWorld world;
        world.startLevel(c.level);
        GameObject& volume = addVolume(world, "volume", kSpot);
        c.equip(volume);
        GameObject& machine = pushInto(world, volume, c.machine, "Untagged", true);
        EXPECT_EQ(frozen(machine), c.freezes) << c.machine;
        EXPECT_FALSE(volume.getComponent<BoxCollider>()->enabled()) << c.machine;
    }
}

TEST(TaskTriggers, EntriesThatFailTheTestOrComeAfterTheGuardChangeNothing) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(4);
    GameObject& volume = addVolume(world, "volume", kSpot);
    volume.addComponent<endTrigger>();
    // A wrong tag must leave the counter at zero.
    pushInto(world, volume, "rock", "snow");
    EXPECT_EQ(gm.level5smallStones, 0);
    // Ten stones reach the threshold. The eleventh shows that neither the counter nor the
    // percentage goes past it.
    for (int i = 0; i < 11; ++i) pushInto(world, volume, "stone", "smallStones");
    EXPECT_EQ(gm.level5smallStones, 10) << "the eleventh stone came after the guard";
    EXPECT_EQ(gm.drigerPrcntText->text, "100%");
}

TEST(TaskTriggers, SnowStepsThatMissOneHundredNeverFinish) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(1);
    GameObject& volume = addVolume(world, "volume", kSpot);
    auto* snow = volume.addComponent<driggersnowtrigger>();
    // Each lump adds 4, so starting from 2 the count goes 98, 102 and skips 100. Thirty lumps give
    // 2 + 120 = 122, and the finish depends on hitting 100 exactly.
    snow->snowClearNum = 2;
    for (int i = 0; i < 30; ++i) pushInto(world, volume, "lump", "snow");
    // Longer than the 15 seconds a normal snow finish takes, so a finish that was merely late
    // would show up.
    world.run(16);
    EXPECT_EQ(snow->snowClearNum, 122);
    EXPECT_FALSE(finished(gm));
}

TEST(TaskTriggers, SnowCutsceneTakesOverTheScreenOneSecondAfterTheLastLump) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(1);
    gm.textOkBtnfunc();
    GameObject& volume = addVolume(world, "volume", kSpot);
    auto* snow = volume.addComponent<driggersnowtrigger>();
    // One lump short of the end: the single push below takes 96 to 100.
    snow->snowClearNum = 96;
    pushInto(world, volume, "lump", "snow");
    world.run(1 + kTriggerEps);
    EXPECT_TRUE(frozen(*gm.cars[1]));
    EXPECT_TRUE(active(gm.fadePanel));
    EXPECT_FALSE(gm.cam->gameObject().activeSelf());
    EXPECT_TRUE(active(gm.leveltwoCutscene));
    EXPECT_TRUE(active(gm.leveltwocutcamera));
    EXPECT_TRUE(active(gm.videoUpperbar));
    EXPECT_FALSE(active(gm.controlers[1]));
    // Ends just past 15 seconds after the last lump, when the cutscene is over and the level is
    // finished.
    world.run(14);
    EXPECT_FALSE(active(gm.fadePanel));
    EXPECT_FALSE(active(gm.videoUpperbar));
    EXPECT_TRUE(finished(gm));
}

TEST(TaskTriggers, TruckParksThenItsButtonTipsTheSnowAndFillsTheBarInFiveSeconds) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(2);
    gm.textOkBtnfunc();
    GameObject& volume = addVolume(world, "volume", kSpot);
    auto* park = volume.addComponent<truckparkingtrigger>();
    GameObject& marker = world.addToLevel("truckposition");
    // One unit off the volume's centre, so the check below can tell parking at the marker from
    // simply stopping in the volume.
    marker.transform().setPosition(kSpot + Vec3(0.f, 0.f, 1.f));
    park->truckposition = &marker;
    // This trigger fades with its own panel, so the checks read park->fadePanel and not the
    // gamemanager's.
    park->fadePanel = &world.addToLevel("ownFade");
    park->truckbackbodycontrolsBtn = &world.addToLevel("tipButton");
    park->truckbackbodycontrolsBtn->setActive(false);
    park->truckSnow = &world.addToLevel("truckSnow");
    park->truckSnow->setActive(false);
    // A partly filled bar makes the reset on parking visible. Tipping then fills it again from
    // zero.
    gm.CompletionSlider[2]->setValue(0.4f);
    // The load is switched on by the trigger's first frame, before any truck arrives.
    world.frames(1);
    EXPECT_TRUE(active(park->truckSnow));
    GameObject& truck = pushInto(world, volume, "Truck", "Untagged", true);
    EXPECT_TRUE(frozen(truck));
    EXPECT_NEAR(glm::distance(truck.transform().position(), marker.transform().position()), 0.f,
                1e-4);
    EXPECT_FALSE(active(gm.truckMoveControls));
    EXPECT_TRUE(active(gm.simpleCamera[2]));
    EXPECT_EQ(gm.CompletionSlider[2]->value(), 0.f);
    EXPECT_TRUE(active(park->fadePanel));
    world.run(2);
    EXPECT_FALSE(active(park->fadePanel));
    EXPECT_TRUE(active(park->truckbackbodycontrolsBtn));
    pushInto(world, volume, "Truck");  // a second arrival does nothing
    EXPECT_TRUE(active(park->truckbackbodycontrolsBtn));

    park->truckbackbodycontrolbtnFunc();
    EXPECT_FALSE(active(park->truckbackbodycontrolsBtn));
    // The bar gains 0.2 each second, reaching 0.4 after two and 1.0 after five. The level may
    // finish only on the fifth.
    for (int step = 1; step <= 5; ++step) {
        world.run(1);
        EXPECT_NEAR(gm.CompletionSlider[2]->value(), 0.2f * step, 1e-5) << step;
        EXPECT_EQ(finished(gm), step == 5) << step;
    }
}

TEST(TaskTriggers, PaverEndCutsceneStartsAtThe64thLoadAndTheLevelFinishesTenSecondsLater) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(19);
    gm.textOkBtnfunc();
    gm.leveltwentycutScene->addComponent<aftercutscene>();  // inactive until the cutscene
    gm.leveltwentygameplay->setActive(true);
    GameObject& volume = addVolume(world, "volume", kSpot);
    volume.addComponent<roadasphalttrig>();
    for (int i = 0; i < 63; ++i) pushInto(world, volume, "load", "asphalt");
    EXPECT_FALSE(active(gm.fadePanel));
    pushInto(world, volume, "load", "asphalt");
    // Each load adds 0.0156, and 64 of them make 0.9984. The bar stops just short of full while
    // the text already says 100%.
    EXPECT_NEAR(gm.CompletionSlider[19]->value(), 0.9984f, 1e-5);
    EXPECT_EQ(gm.panverText->text, "100%");
    EXPECT_TRUE(active(gm.fadePanel));
    EXPECT_FALSE(active(gm.leveltwentygameplay));
    // The fade covers the switch for 1.5 seconds. The cutscene then replaces the paver and its
    // controls.
    world.run(1.5 + kTriggerEps);
    EXPECT_TRUE(active(gm.leveltwentycutScene));
    EXPECT_FALSE(active(gm.cars[19]));
    EXPECT_FALSE(active(gm.controlers[19]));
    EXPECT_FALSE(active(gm.fadePanel));
    // Brings the clock to 11.5 minus kTriggerEps after the last load, so the ten seconds are
    // counted from the start of the cutscene and not from the load.
    world.run(10 - 2 * kTriggerEps);
    EXPECT_FALSE(finished(gm));
    world.run(2 * kTriggerEps);
    EXPECT_TRUE(finished(gm));
}

TEST(TaskTriggers, WaitsHoldWhileTheGameIsPaused) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(4);
    gm.textOkBtnfunc();
    GameObject& volume = addVolume(world, "volume", kSpot);
    volume.addComponent<endTrigger>();
    // Starts at nine, so one stone reaches the threshold of ten and begins the two second wait.
    gm.level5smallStones = 9;
    pushInto(world, volume, "stone", "smallStones");
    gm.pauseBtnfunc();
    // Five seconds would be more than enough for the wait if paused time counted.
    world.run(5);
    EXPECT_FALSE(finished(gm));
    gm.resumeBtnfunc();
    world.run(2);
    EXPECT_TRUE(finished(gm));
}

}  // namespace
}  // namespace gw::test
