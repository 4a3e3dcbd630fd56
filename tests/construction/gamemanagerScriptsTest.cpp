/*
 * Checks the manager's timed sequences: opening cutscenes, the fade, the digger and dump buttons,
 * and the objective popup. A test starts a level, presses a button where one is needed, and
 * samples the state just before and just after the moment something is due. Some sequences follow
 * game time and stretch with a pause, while the popup runs on even when the time scale is 0. The
 * running times are sums of earlier steps, so changing one run shifts the checks after it.
 */
#include <gtest/gtest.h>

#include "engine/camera/FollowCamera.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/construction/cutscenecompletionbar.h"
#include "tests/construction/ConstructionWorld.h"

namespace gw::test {
namespace {

bool active(const Ref<GameObject>& o) {
    return o && o->activeSelf();
}
// Margin on either side of a due time. Running to the due time less kEps and then for 2 * kEps
// ends kEps past it, which leaves room for a frame of rounding.
constexpr double kEps = 2 * kFrame;

TEST(gamemanagerScripts, OpeningCutscenesHandOverToTheIntroOnTime) {
    const struct {
        int level;
        double intro;  // seconds after start when the intro panel shows
        Ref<GameObject> gamemanager::*cutscene;
    } cases[] = {
        {5, 10, &gamemanager::levelSixcutscene},      {6, 8, &gamemanager::levelSevenCutScene},
        {8, 8, &gamemanager::levelNineCutScene},      {10, 10, &gamemanager::levelelevenCutScene},
        {13, 7, &gamemanager::levelthirteenCutscene}, {14, 8, &gamemanager::levelFifteenCutScene},
    };
    for (const auto& c : cases) {
        ConstructionWorld world;
        // Must be set before startLevel, which is when it takes effect. It turns the cutscene
        // object on, so the later check that it went off has something to prove.
        world.extraSetUp = [&](ConstructionWorld&, gamemanager& gm) {
            (gm.*c.cutscene)->setActive(true);
        };
        gamemanager& gm = world.startLevel(c.level);
        world.run(c.intro - kEps);
        EXPECT_FALSE(active(gm.textPanel)) << c.level;
        EXPECT_TRUE(active(gm.*c.cutscene)) << c.level;
        world.run(2 * kEps);
        EXPECT_TRUE(active(gm.textPanel)) << c.level;
        EXPECT_FALSE(active(gm.*c.cutscene)) << c.level;
        EXPECT_TRUE(active(gm.cars[c.level])) << c.level;
        EXPECT_TRUE(active(gm.upperPanel)) << c.level;
        EXPECT_FALSE(active(gm.videoUpperbar)) << c.level;
        EXPECT_TRUE(active(gm.fadePanel)) << c.level;
        // The fade that covers the hand-over lasts up to two seconds more. Only levels 6 and 10
        // then show an extra object of their own.
        world.run(2);
        EXPECT_FALSE(active(gm.fadePanel)) << c.level;
        EXPECT_EQ(active(gm.aftersevencutscene), c.level == 6) << c.level;
        EXPECT_EQ(active(gm.levelelevengameplay), c.level == 10) << c.level;
    }
}

TEST(gamemanagerScripts, LandslideCutsceneIsCoveredByTheFadeForItsFirstTwoSeconds) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(13);
    EXPECT_TRUE(active(gm.fadePanel));
    world.run(2 - kEps);
    EXPECT_TRUE(active(gm.fadePanel));
    world.run(2 * kEps);
    EXPECT_FALSE(active(gm.fadePanel));
}

TEST(gamemanagerScripts, TheSecondOkSequenceOfACutsceneLevelStartsPlayOnlyOnce) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(6);
    // The intro comes at 8 s and its OK sequence takes 11 s more, so play has started by 19 s.
    world.run(8 + 11 + kEps);  // the intro's own sequence ends first
    EXPECT_TRUE(gm.okbtnPressed);
    gm.textPanel->setActive(true);  // a second press would hide it again
    // A second sequence that ends in this span must find the press already made and leave the
    // panel as the test set it.
    world.run(3);
    EXPECT_TRUE(active(gm.textPanel));
}

TEST(gamemanagerScripts, HandleButtonHandsTheDiggerBackUnderAFade) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(4);
    gm.textOkBtnfunc();
    // The next lines build by hand the state in which the digger is held: body kinematic, follow
    // camera off, the level's fixed camera on and the button showing.
    auto* body = gm.cars[4]->getComponent<Rigidbody>();
    gm.drigger = gm.cars[4];
    body->isKinematic = true;
    gm.cam->gameObject().setActive(false);
    gm.simpleCamera[4]->setActive(true);
    gm.driggerBtn->setActive(true);
    gm.drighandleBtnFunc();
    EXPECT_FALSE(active(gm.driggerBtn));
    // Nothing is handed back during the first two seconds. Body, cameras and controls then change
    // together as the fade comes up, and the percentage image waits until the fade has gone.
    world.run(2 - kEps);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(active(gm.fadePanel));
    world.run(2 * kEps);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_TRUE(active(gm.fadePanel));
    EXPECT_FALSE(active(gm.simpleCamera[4]));
    EXPECT_TRUE(gm.cam->gameObject().activeSelf());
    EXPECT_TRUE(active(gm.driggerMoveControls));
    EXPECT_FALSE(active(gm.drigerPrcntImg));
    world.run(2);
    EXPECT_FALSE(active(gm.fadePanel));
    EXPECT_TRUE(active(gm.drigerPrcntImg));
}

TEST(gamemanagerScripts, DumpButtonFillsTheBarByTwoAndAHalfSecondsAndFinishesAtThreeAndAHalf) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(5);
    // The bar component is put in the level before the button is pressed, since the slider is
    // expected to fill during the dump.
    world.addToLevel("completion").addComponent<cutscenecompletionbar>();
    gm.textOkBtnfunc();
    gm.dumbBtn->setActive(true);
    gm.dumbbackcontrolBtnFunc();
    EXPECT_FALSE(active(gm.dumbBtn));
    // At 2.5 s the bar is full but the level is not yet marked as played; that follows one second
    // later.
    world.run(2.5 + kEps);
    EXPECT_FALSE(gm.dumbBtnClicked);
    EXPECT_FLOAT_EQ(gm.CompletionSlider[5]->value(), 1.f);
    EXPECT_EQ(PlayerPrefs::GetInt("played5"), 0);
    world.run(1);
    EXPECT_EQ(PlayerPrefs::GetInt("played5"), 1);
}

TEST(gamemanagerScripts, APauseDuringTheDumpDelaysTheFinishByItsLength) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(14);
    gm.textOkBtnfunc();
    gm.dumbbackcontrolBtnFunc();
    world.run(1);
    gm.pauseBtnfunc();
    world.run(1);
    gm.resumeBtnfunc();
    // One second before the pause and 2.5 s after it make the 3.5 s of game time. The paused
    // second in between does not count, so the finish comes 4.5 s after the press.
    world.run(2.5 - kEps);
    EXPECT_EQ(PlayerPrefs::GetInt("played14"), 0);
    world.run(2 * kEps);
    EXPECT_EQ(PlayerPrefs::GetInt("played14"), 1);
}

TEST(gamemanagerScripts, ObjectivePopupShowsTheLevelsObjectiveForThreeSecondsEvenWhilePaused) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(2);
    // Starts from zero size, so reaching 1 after half a second shows that the popup grew even with
    // the time scale at 0.
    gm.gamePLaytextImg->transform().setLocalScale(Vec3(0.f));
    gm.whatBtnFunc();
    EXPECT_EQ(gm.gameplayText->text, "Objective of level 2");
    EXPECT_TRUE(active(gm.gamePLaytextImg));
    Time::setTimeScale(0.f);
    world.run(0.5 + kEps);
    EXPECT_NEAR(gm.gamePLaytextImg->transform().localScale().x, 1.f, 1e-4);
    world.run(3 - 2 * kEps);  // just short of 3.5 s in all
    EXPECT_TRUE(active(gm.gamePLaytextImg));
    world.run(2 * kEps);
    EXPECT_FALSE(active(gm.gamePLaytextImg));
}

TEST(gamemanagerScripts, ASecondObjectivePressWithinFourSecondsIsClosedByTheFirstRoutine) {
    ConstructionWorld world;
    gamemanager& gm = world.startLevel(2);
    gm.whatBtnFunc();
    world.run(2);
    gm.whatBtnFunc();
    // This is just past 3.5 s from the first press but only 1.5 s from the second. The first
    // routine is not cancelled, so it closes the popup early.
    world.run(1.5 + kEps);
    EXPECT_FALSE(active(gm.gamePLaytextImg));
}

}  // namespace
}  // namespace gw::test
