/*
 * Checks how the manager sets up a level, runs its timer and input, and validates its scene data.
 * Most tests build a fresh world, start a stored level index and compare the manager's objects
 * with what that index should show. Preferences and extra set-up have to be in place before the
 * level starts, because start-up reads them. The validation tests load a level instead, fill in
 * the components the level table asks for, break chosen parts and compare the reported faults in
 * order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/LoadErrors.h"
#include "engine/assets/ValidationContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/FieldList.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"
#include "game/construction/LevelNeeds.h"
#include "game/construction/TrackPad.h"
#include "game/construction/truckparkingtrigger.h"
#include "game/machines/DiggerController.h"
#include "tests/construction/ConstructionWorld.h"

namespace gw::test {
namespace {

// An empty reference reads as inactive, so a field the world leaves unset passes a check for
// false.
bool active(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}

TEST(gamemanagerTimer, TextShowsMinutesAndSecondsOfTheTimeLeft) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(0);
    // The minutes keep a leading 0 even from ten up, so 600 s reads 010:00. A value just under a
    // minute, 59.9996, carries over to 01:00 instead of showing 60 seconds, and a time below zero
    // shows as zero without a sign.
    const struct {
        float left;
        const char* shown;
    } cases[] = {
        {125.f, "02:05"},    {9.4f, "00:09"}, {600.f, "010:00"},
        {59.9996f, "01:00"}, {0.f, "00:00"},  {-0.3f, "00:00"},
    };
    for (const auto& c : cases) {
        gm.time = c.left;
        world.frames(1);  // the intro is up, so the timer only shows the value
        EXPECT_EQ(gm.timerText->text, c.shown) << c.left;
    }
}

TEST(gamemanagerTimer, StandsDuringTheIntroRunsAfterOkAndFailsTheLevelAtZero) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(0);
    // The time must be exactly the start value after five seconds of intro; the two seconds after
    // OK are then taken off in full.
    world.run(5);
    EXPECT_EQ(gm.time, ConstructionWorld::kStartTime);
    gm.textOkBtnfunc();
    world.run(2);
    EXPECT_NEAR(gm.time, ConstructionWorld::kStartTime - 2.f, 1e-3);
    // Leaves less time than the run below lasts, so the timer runs out within it. Afterwards the
    // value must not move again, even though frames continue.
    gm.time = 0.05f;
    world.run(0.1);
    EXPECT_TRUE(world.log.contains("TIME IS ZERO"));
    EXPECT_FALSE(gm.isTime);
    EXPECT_EQ(Time::timeScale(), 0.f);
    const float stopped = gm.time;
    world.run(1);
    EXPECT_EQ(gm.time, stopped);
    EXPECT_EQ(gm.timerText->text, "00:00");
}

TEST(gamemanagerStart, ActivatesTheStoredLevelItsMachineOnTheMarkerAndTheIntro) {
    ConstructionWorld world;
    // Stored before the start, because start-up reads the music value.
    PlayerPrefs::SetFloat("musicvalue", 0.5f);
    gamemanager& gm = world.startLevel(4);
    EXPECT_EQ(gm.levelNum, 4);
    // The index counts from 0 and the label from 1.
    EXPECT_EQ(gm.levelNumText->text, "LEVEL : 5");
    for (int i = 0; i < gamemanager::kLevelCount; ++i) {
        // The last environment is left as the scene has it (active here).
        EXPECT_EQ(active(gm.levels[i]), i == 4 || i == 20) << i;
        EXPECT_EQ(active(gm.cars[i]), i == 4) << i;
        EXPECT_FALSE(active(gm.controlers[i])) << i;
    }
    // The marker is looked up by its name below the level's root, so a level needs a child called
    // startposition for its machine to be placed.
    const Transform& marker = gm.levels[4]->transform().find("startposition")->transform();
    EXPECT_EQ(gm.startPosition.get(), &marker.gameObject());
    const Transform& car = gm.cars[4]->transform();
    EXPECT_NEAR(glm::distance(car.position(), marker.position()), 0.f, 1e-4);
    // For unit quaternions a dot product of 1 means the same orientation.
    EXPECT_NEAR(glm::dot(car.rotation(), marker.rotation()), 1.f, 1e-5);
    EXPECT_TRUE(active(gm.textPanel));
    EXPECT_TRUE(gm.startText[4]->gameObject().activeSelf());
    EXPECT_EQ(gm.cam->follow.get(), &car);
    EXPECT_EQ(gm.cam->lookAt.get(), &car);
    EXPECT_FLOAT_EQ(gm.gamePlayMusic->volume(), 0.2f);
    EXPECT_TRUE(world.log.contains("music value 0.5"));
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_FALSE(gm.isTime);
}

TEST(gamemanagerStart, EveryLevelIndexStartsAndPlaysWithoutAnErrorLine) {
    for (int level = 0; level < gamemanager::kLevelCount; ++level) {
        ConstructionWorld world;
        world.startLevel(level);
        world.run(22);  // the longest cutscene (10 s) and the OK button's 11 s
        EXPECT_EQ(world.log.count(LogLevel::Error), 0) << level;
        EXPECT_TRUE(world.gm->okbtnPressed) << level;
    }
}

// Off the edge of the site: below the fall limit the machine comes back to the start marker,
// at rest; just above it (a deep pit, a river bed) it is left where it is.
TEST(gamemanagerStart, MachineFallenBelowTheGroundIsPutBackOnTheStartMarker) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(4);
    Transform& car = gm.cars[4]->transform();
    const Vec3 marker = gm.startPosition->transform().position();
    // One metre above the limit the machine must stay where it was put, without a warning. One
    // metre below it, the machine is moved back.
    car.setPosition({30.f, gamemanager::kFallLimit + 1.f, 80.f});
    world.frames(2);
    EXPECT_NEAR(car.position().y, gamemanager::kFallLimit + 1.f, 1e-4);
    EXPECT_FALSE(world.log.contains("fell below"));
    car.setPosition({30.f, gamemanager::kFallLimit - 1.f, 80.f});
    auto* body = gm.cars[4]->getComponent<Rigidbody>();
    // Given a speed both down and forward, so the check for rest shows that the velocity was
    // cleared and not only the position changed.
    body->setVelocity({0.f, -30.f, 4.f});
    world.frames(2);
    EXPECT_NEAR(glm::distance(car.position(), marker), 0.f, 0.05f);
    EXPECT_NEAR(glm::length(body->velocity()), 0.f, 0.05f);
    EXPECT_TRUE(world.log.contains(
        LogLevel::Warning,
        "Digger fell below the ground of level index 4; put back on its start marker"));
}

TEST(gamemanagerStart, OkButtonShowsAfterOneSecondAndPressesItselfTenSecondsLater) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(0);
    // The runs add up in frames: the first ends two frames short of 1 s, the second one frame past
    // it, the third three frames short of 11 s and the last at 11 s. The button therefore appears
    // at 1 s and the automatic press comes ten seconds after that.
    world.run(1 - 2 * kFrame);
    EXPECT_FALSE(active(gm.textOkButton));
    world.run(3 * kFrame);
    EXPECT_TRUE(active(gm.textOkButton));
    world.run(10 - 4 * kFrame);
    EXPECT_FALSE(gm.okbtnPressed);
    EXPECT_FALSE(active(gm.controlers[0]));
    world.run(3 * kFrame);
    EXPECT_TRUE(gm.okbtnPressed);
    EXPECT_FALSE(active(gm.textPanel));
    EXPECT_TRUE(active(gm.controlers[0]));
    EXPECT_TRUE(gm.isTime);
}

TEST(gamemanagerStart, PressingOkFirstLeavesNothingForTheSequenceToDo) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(0);
    world.run(2);
    gm.textOkBtnfunc();
    // The player's press came at 2 s and the panel is shown again at 5 s. The last run reaches 13
    // s, past the 11 s at which the sequence would press OK.
    world.run(3);
    gm.textPanel->setActive(true);  // a second press would hide it again
    world.run(8);
    EXPECT_TRUE(active(gm.textPanel));
}

// What start-up changes per level index; objects not named keep the scene's state.
TEST(gamemanagerStart, LevelSpecificStart) {
    using Field = Ref<GameObject> gamemanager::*;
    // Each row pairs pointers to members of the manager with the state expected right after the
    // start, so one loop can check different objects for different levels.
    struct Case {
        int level;
        bool introShown;  // the intro comes at once (no opening cutscene)
        std::vector<std::pair<Field, bool>> objects;
    };
    const std::vector<Case> cases = {
        {0, true, {{&gamemanager::holemidcollider, true}, {&gamemanager::videoUpperbar, false}}},
        {5,
         false,
         {{&gamemanager::holemidcollider, false},
          {&gamemanager::videoUpperbar, true},
          {&gamemanager::videoLowerbar, true},
          {&gamemanager::upperPanel, false},
          {&gamemanager::levelSixcutscene, true},
          {&gamemanager::dumperStones, true}}},
        {6, false, {{&gamemanager::levelSevenCutScene, true}, {&gamemanager::upperPanel, false}}},
        {7, true, {{&gamemanager::cranearm, false}}},
        {8, false, {{&gamemanager::levelNineCutScene, true}, {&gamemanager::videoLowerbar, true}}},
        {10, false, {{&gamemanager::upperPanel, true}, {&gamemanager::videoUpperbar, false}}},
        {13,
         false,
         {{&gamemanager::fadePanel, true},
          {&gamemanager::levelthirteenCutscene, true},
          {&gamemanager::videoUpperbar, true}}},
        {14,
         false,
         {{&gamemanager::holemidcollider, false},
          {&gamemanager::levelFifteenCutScene, true},
          {&gamemanager::dumperroadStones, true}}},
        {16, true, {{&gamemanager::road, false}, {&gamemanager::sandtruckTurnControls, false}}},
        {18, true, {{&gamemanager::factory, true}}},
        {19, true, {{&gamemanager::PanverleftRightControls, false}}},
        {20, true, {{&gamemanager::bridge, false}}},
    };
    for (const Case& c : cases) {
        ConstructionWorld world;
        gamemanager& gm = world.startLevel(c.level);
        EXPECT_EQ(active(gm.textPanel), c.introShown) << c.level;
        // The machine shares the intro's flag: on a level with an opening cutscene it stays hidden
        // until the intro comes, and otherwise it is there at once.
        EXPECT_EQ(active(gm.cars[c.level]), c.introShown) << c.level;
        for (const auto& [field, on] : c.objects) EXPECT_EQ(active(gm.*field), on) << c.level;
    }
}

// Only the renderers are switched off. The piece itself stays active, so its other components are
// not disabled with it.
TEST(gamemanagerStart, LandslideLevelsHideTheMeshesOfTheRoadPieces) {
    for (int level : {13, 15}) {
        ConstructionWorld world;
        gamemanager& gm = world.startLevel(level);
        EXPECT_FALSE(gm.landSlidePiece->getComponent<MeshRenderer>()->enabled()) << level;
        EXPECT_FALSE(gm.roadpiece->getComponent<MeshRenderer>()->enabled()) << level;
        EXPECT_TRUE(gm.landSlidePiece->activeSelf()) << level;
    }
}

TEST(gamemanagerStart, SecondLevelCapsTheDiggersTopSpeedAtFive) {
    ConstructionWorld world;
    // Sets 12 before start-up runs, so the 5 read afterwards can only come from the start of this
    // level.
    world.extraSetUp = [](ConstructionWorld&, gamemanager& gm) {
        gm.cars[1]->getComponent<DiggerController>()->maxSpeed = 12;
    };
    gamemanager& gm = world.startLevel(1);
    EXPECT_EQ(gm.cars[1]->getComponent<DiggerController>()->maxSpeed, 5);
}

TEST(gamemanagerStart, CraneLevelsRaiseTheCameraAimOthersKeepTheScenesValue) {
    const struct {
        int level;
        float aim;
    } cases[] = {{0, 0.25f}, {7, 1.4f}, {9, 1.4f}, {11, 0.25f}, {20, 1.4f}};
    // Each level gets the same 0.25 from the scene. Levels 7, 9 and 20 replace it with 1.4, while
    // 0 and 11 must still show 0.25.
    for (const auto& c : cases) {
        ConstructionWorld world;
        world.extraSetUp = [](ConstructionWorld&, gamemanager& gm) {
            gm.cam->rig(FollowCamera::Rig::Middle).trackedObjectOffset.y = 0.25f;
        };
        gamemanager& gm = world.startLevel(c.level);
        EXPECT_FLOAT_EQ(gm.cam->rig(FollowCamera::Rig::Middle).trackedObjectOffset.y, c.aim)
            << c.level;
    }
}

TEST(gamemanagerRunLoop, TouchPadValuesTurnTheFollowCamera) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(0);
    // An enabled pad without a press would write its own values over these in the frame below.
    gm.trackpad->setEnabled(false);  // holds the values the test gives it
    gm.trackpad->xValue = -12.f;
    gm.trackpad->yValue = 3.f;
    world.frames(1);
    EXPECT_EQ(gm.cam->xAxisInput, -12.f);
    EXPECT_EQ(gm.cam->yAxisInput, 3.f);
}

TEST(gamemanagerRunLoop, OkStartsPlayAndHidesTheCraneControlsOnTheirLevels) {
    const struct {
        int level;
        bool craneControls, gripCraneControls;
    } cases[] = {{0, true, true}, {6, false, true}, {8, true, false}};
    for (const auto& c : cases) {
        ConstructionWorld world;
        gamemanager& gm = world.startLevel(c.level);
        // Stopped first, so that the 1 read after the press shows that OK itself starts time
        // again.
        Time::setTimeScale(0.f);
        gm.textOkBtnfunc();
        EXPECT_EQ(Time::timeScale(), 1.f);
        EXPECT_TRUE(gm.isTime) << c.level;
        EXPECT_EQ(active(gm.craneControls), c.craneControls) << c.level;
        EXPECT_EQ(active(gm.gripCraneControls), c.gripCraneControls) << c.level;
    }
}

TEST(gamemanagerButtons, ATapOnAWiredOkButtonStartsPlay) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(0);
    world.run(1.1);  // the button is shown
    GameObject& ok = *gm.textOkButton;
    // The button has to be below the canvas before the tap, as the pointer is matched against
    // interface objects by screen position. The offset of 300 moves it away from the centre.
    ok.transform().setParent(&gm.canvas->transform(), false);
    auto* rect = ok.addComponent<RectTransform>();
    rect->anchoredPosition = Vec2(300.f, 0.f);
    ok.addComponent<Image>();
    ok.addComponent<Button>();
    // The button is wired by names, as a scene file would do it: the target object, then the
    // component type, then the method. A renamed method would therefore compile here and fail only
    // when the test runs.
    auto* call = ok.addComponent<PersistentCall>();
    call->target = &gm.gameObject();
    call->component = "gamemanager";
    call->method = "textOkBtnfunc";
    world.frames(1);
    const Vec2 at = rect->screenCenter();
    // Press and release are given a frame each, so the input system sees them as two separate
    // changes. The point is the rectangle's own centre, not a fixed pixel, so it follows the
    // layout.
    world.engine.system<UiInput>().pointerDown(0, at.x, at.y);
    world.frames(1);
    world.engine.system<UiInput>().pointerUp(0);
    world.frames(1);
    EXPECT_TRUE(gm.okbtnPressed);
    EXPECT_TRUE(gm.isTime);
}

// The object a reference field of `owner` is to point at: `at` itself, or a new object below
// it with a component of the referenced type.
Object* targetFor(const FieldInfo& f, GameObject& at) {
    // A plain object reference can point at the given object directly; a component reference needs
    // an object that carries such a component.
    if (f.kind == FieldKind::ObjectRef) return &at;
    // The new holder hangs below the given object, so it belongs to the same part of the scene.
    // The referenced type must be registered, since the lookup result is dereferenced unchecked.
    GameObject* holder = at.engine().createObject(std::string(f.name), &at.transform());
    return holder->addComponent(*TypeRegistry::instance().find(f.refTypeName));
}

// The components every built level runs through, where the level table looks for them, with
// the references it asks for set; `skip` names a level whose finishing component is left out.
void giveBuiltLevelsTheirSteps(gamemanager& gm, int skip = -1) {
    // The tree level's logs are a list, which the world leaves empty.
    if (gm.leveltenfallentree.empty())
        gm.leveltenfallentree.push_back(gm.engine().createObject("fallenTree"));
    // The manager's fields are listed by reflection, so the table's names can be matched with real
    // members at run time.
    const std::vector<FieldInfo> own = fieldsOf(gm);
    for (int level = 0; level < gamemanager::kLevelCount; ++level) {
        if (levelStillBare(level)) continue;
        for (const LevelNeeds::Step& step : levelNeeds(level).steps) {
            if (level == skip && step.finishes) continue;
            // The search starts at the level's root. If the step names a manager field in its
            // under entry, the object that field refers to takes the root's place; with an empty
            // entry the component goes on the level itself.
            GameObject* root = gm.levels[static_cast<size_t>(level)].get();
            for (const FieldInfo& f : own) {
                if (step.under.empty() || step.under != f.name) continue;
                // A per-level list (the level's machine, cars) names its entry at the level.
                void* ref = f.kind == FieldKind::List ? f.listOps->at(f.ptr, level) : f.ptr;
                // The cast holds only if the named field is an object reference or a list of them,
                // so a step's under entry must not name another kind of field.
                root = static_cast<Ref<GameObject>*>(ref)->get();
            }
            Component* c = root->addComponent(*TypeRegistry::instance().find(step.type));
            // Only the fields the step lists are given a target; other references of the new
            // component stay as they were. They are set through the common base because their
            // types are known only at run time.
            for (const FieldInfo& f : fieldsOf(*c))
                for (std::string_view name : step.fields)
                    if (name == f.name) static_cast<RefBase*>(f.ptr)->reset(targetFor(f, *root));
        }
    }
}

// Calls the manager's own validation directly and returns what it recorded. The context is entered
// by hand with the scene path and object that a load would supply. The fault list is declared
// before the context that writes to it, so it outlives it.
std::vector<LoadError> validationFaults(ConstructionWorld& world, gamemanager& gm) {
    LoadErrors faults;
    ValidationContext v(world.engine, faults);
    v.enter("scenes/construction.json", nullptr, "/GameManager", "gamemanager");
    gm.validate(v);
    return faults.all();
}

// Keeps the order in which the faults were reported, and the tests compare that order too.
std::vector<std::string> faultFields(ConstructionWorld& world, gamemanager& gm) {
    std::vector<std::string> fields;
    for (const LoadError& e : validationFaults(world, gm)) fields.push_back(e.field);
    return fields;
}

TEST(gamemanagerValidation, NamesShortPerLevelListsAndLevelsWithoutAMarker) {
    ConstructionWorld world;
    gamemanager& gm = world.loadLevel(0);
    giveBuiltLevelsTheirSteps(gm);
    // With the steps filled in there must be no faults, so the three found below come from the
    // three breaks alone.
    EXPECT_TRUE(faultFields(world, gm).empty());
    gm.cars.pop_back();
    // A list that is too long is a fault just like one that is too short: the reward list gets one
    // entry too many, the machine list loses one.
    gm.levelRewards.push_back(5);
    world.engine.destroyImmediate(&gm.levels[3]->transform().find("startposition")->gameObject());
    EXPECT_EQ(faultFields(world, gm),
              (std::vector<std::string>{"gamemanager.cars", "gamemanager.levelRewards",
                                        "gamemanager.levels[3]"}));
}

// A built level whose path lacks a reference or a component cannot be played to its end: the
// fault names the field and the level.
TEST(gamemanagerValidation, ALevelThatCannotFinishNamesTheFieldAndTheLevel) {
    ConstructionWorld world;
    gamemanager& gm = world.loadLevel(0);
    // Level 0 gets its steps without the finishing one; the lines below then empty four
    // references, which makes five faults in all.
    giveBuiltLevelsTheirSteps(gm, 0);
    gm.levels[2]->getComponent<truckparkingtrigger>()->truckposition = nullptr;
    gm.cuttermoveControls = nullptr;
    gm.CompletionSlider[2] = nullptr;
    gm.textPanel = nullptr;
    std::vector<std::string> texts;
    for (const LoadError& e : validationFaults(world, gm))
        texts.push_back(e.field + ": " + e.message);
    // The faults come in level order, not in the order of the breaks. A field that every level
    // needs is reported once, at index 0, instead of once per level. For level 2 the manager's own
    // slider comes before the field of the component in the level.
    EXPECT_EQ(texts,
              (std::vector<std::string>{
                  "gamemanager.textPanel: is empty; every level needs it (level index 0)",
                  "gamemanager.levels[0]: level index 0 is finished by a level1trigger, and "
                  "/Levels/Level0 holds none",
                  "gamemanager.CompletionSlider[2]: is empty; level index 2 needs it",
                  "gamemanager.levels[2]: /Levels/Level2 truckparkingtrigger.truckposition is "
                  "empty; level index 2 needs it",
                  "gamemanager.cuttermoveControls: is empty; level index 3 needs it"}));
}

// Every level that has left the bare list says what finishes it, and names only references the
// manager has.
TEST(gamemanagerValidation, TheLevelTableNamesAFinishForEveryBuiltLevel) {
    ConstructionWorld world;
    gamemanager& gm = world.loadLevel(0);
    std::vector<std::string> names;
    for (const FieldInfo& f : fieldsOf(gm)) names.push_back(f.name);
    for (int level = 0; level < gamemanager::kLevelCount; ++level) {
        // Bare levels have no finished path yet, so the table is not held to naming a finish for
        // them.
        if (levelStillBare(level)) continue;
        const LevelNeeds& needs = levelNeeds(level);
        EXPECT_TRUE(std::any_of(needs.steps.begin(), needs.steps.end(),
                                [](const LevelNeeds::Step& s) { return s.finishes; }))
            << level;
        // The table holds field names as text, which the compiler cannot check. A renamed or
        // misspelt manager field shows up here as a name missing from the reflected list.
        for (std::string_view field : needs.managerFields)
            EXPECT_NE(std::find(names.begin(), names.end(), field), names.end()) << field;
    }
}

}  // namespace
}  // namespace gw::test
