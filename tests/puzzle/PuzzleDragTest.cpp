#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/camera/Camera.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/ui/UiInput.h"
#include "game/puzzle/GameSetting.h"
#include "tests/puzzle/PuzzleWorld.h"

namespace gw::test {
namespace {

Vec2 at(const DistortedPuzzleStart& piece) {
    return Vec2(piece.transform().position());
}
Vec2 place(const DistortedPuzzleStart& piece) {
    return Vec2(piece.CorrectPuzzlePosition);
}
// Pointer positions go to the screen and back, so a dropped piece lies within a hair of them.
void expectNear(const Vec2& a, const Vec2& b, float off) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << off;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << off;
}
int order(const DistortedPuzzleStart& piece) {
    return piece.gameObject().getComponent<SortingGroup>()->sortingOrder;
}

// Level 2 in play, its four pieces laid apart on the right of the board.
struct Board : ::testing::Test {
    Board() {
        world.startLevel(2);
        for (int i = 0; i < 4; ++i) world.lay(world.piece(i), kLaid[i]);
        world.frames(1);
    }
    static constexpr Vec2 kLaid[4] = {{1.f, 2.f}, {4.f, 2.f}, {1.f, -2.f}, {4.f, -2.f}};
    PuzzleWorld world;
    PuzzleDrag& board() { return *world.board; }
};

TEST_F(Board, APieceSnapsWhenDroppedBelowOneUnitFromItsPlaceButNotAtOneAndAHalf) {
    // One piece a row, dropped straight below its place.
    const struct {
        float off;
        bool snaps;
    } cases[] = {{0.6f, true}, {0.99f, true}, {1.5f, false}, {2.5f, false}};
    for (int i = 0; i < 4; ++i) {
        const auto& c = cases[i];
        DistortedPuzzleStart& p = world.piece(i);
        const Vec2 drop = place(p) + Vec2(0.f, -c.off);
        world.drag(at(p), drop);
        world.frames(1);
        EXPECT_EQ(p.isOnRightPlace, c.snaps) << c.off;
        if (c.snaps)
            EXPECT_EQ(at(p), place(p)) << c.off;
        else
            expectNear(at(p), drop, c.off);
        EXPECT_EQ(p.gameObject().getComponent<Collider2D>()->enabled(), !c.snaps) << c.off;
    }
    // The one left 1.5 away snaps once the finger brings it closer, in the middle of the drag.
    DistortedPuzzleStart& left = world.piece(2);
    world.press(at(left));
    world.moveTo(place(left) + Vec2(0.5f, 0.f));
    world.frames(1);
    EXPECT_TRUE(left.isOnRightPlace);
    EXPECT_FALSE(board().Selectedpuzzlle);
    world.moveTo({6.f, -3.f});
    EXPECT_EQ(at(left), place(left));  // the drag ended at the snap
    world.release();
}

TEST(BoardScatter, APieceScatteredWithinOneUnitOfItsPlaceSnapsOnItsFirstFrameWithOneSoundAndBuzz) {
    PuzzleWorld world;
    world.scatterAt(PuzzleWorld::kPlaces[0].x + 0.5f, PuzzleWorld::kPlaces[0].y);
    puzzleUImanager& m = world.startLevel(1);
    DistortedPuzzleStart& near = world.piece(0);
    EXPECT_EQ(near.StartPosition_save, Vec3(PuzzleWorld::kPlaces[0] + Vec2(0.5f, 0.f), 0.f));
    EXPECT_TRUE(near.isOnRightPlace);
    EXPECT_EQ(at(near), place(near));
    world.frames(30);
    EXPECT_EQ(m.puzzleOkSound->playCount(), 1);
    EXPECT_EQ(Application::vibrationCount(), 1);
    EXPECT_FALSE(world.piece(1).isOnRightPlace);  // 2.1 from its place: it stays scattered
}

TEST_F(Board, DraggingOntoAnOutObjectSendsThePieceBackAndEndsTheDrag) {
    DistortedPuzzleStart& p = world.piece(1);
    world.press(at(p));
    world.moveTo({-5.f, 4.f});
    world.moveTo(Vec2(world.out->transform().position()));
    world.frames(2);  // the contact is found in the next physics step
    EXPECT_EQ(at(p), kLaid[1]);
    EXPECT_FALSE(board().Selectedpuzzlle);
    world.moveTo({6.f, 0.f});  // the finger goes on; the piece does not follow
    EXPECT_EQ(at(p), kLaid[1]);
    world.release();
}

TEST_F(Board, PicksTwoAndFourShowTheHintOnThePickedPiecesPlaceForItsTimeOfGameTime) {
    const float shown = world.piece(0).gameSetting->HintActiveTime;
    ASSERT_GT(shown, 0.5f);
    GameObject& hint = *board().HintObj;
    for (int pick = 0; pick < 4; ++pick) {
        DistortedPuzzleStart& p = world.piece(pick);
        world.press(at(p));
        world.release();
        const bool hinted = pick % 2 == 1;
        EXPECT_EQ(Vec3(hint.transform().position()),
                  hinted ? p.CorrectPuzzlePosition : PuzzleDrag::kHintParking)
            << "pick " << pick + 1;
        if (!hinted) continue;
        // A pause holds the marker; after the game time runs out it is parked again.
        Time::setTimeScale(0.f);
        world.run(2.0 * shown);
        EXPECT_EQ(Vec3(hint.transform().position()), p.CorrectPuzzlePosition);
        Time::setTimeScale(1.f);
        world.run(shown);
        EXPECT_EQ(Vec3(hint.transform().position()), PuzzleDrag::kHintParking);
    }
    EXPECT_EQ(board().hintCount, 0);
}

TEST_F(Board, EachPickLiesOnTopOfEveryEarlierOneAndAPressWhereItOverlapsPicksIt) {
    int before = 0;
    for (int i : {2, 0, 3, 1}) {
        DistortedPuzzleStart& p = world.piece(i);
        world.press(at(p));
        world.release();
        for (DistortedPuzzleStart* other : world.pieces())
            EXPECT_TRUE(other == &p || order(p) > order(*other)) << i;
        EXPECT_GT(order(p), before);
        before = order(p);
    }
    // Piece 0 is dropped half over piece 3: the press on the overlap takes the one on top.
    world.drag(at(world.piece(0)), kLaid[3] + Vec2(0.8f, 0.f));
    world.press(kLaid[3] + Vec2(0.4f, 0.f));
    EXPECT_EQ(board().Selectedpuzzlle.get(), &world.piece(0).gameObject());
    world.release();
}

TEST_F(Board, APressOnAUiControlOrAnOpenPanelPicksNothing) {
    // A piece lies under the pause button: the press pauses the game and leaves the piece.
    DistortedPuzzleStart& p = world.piece(0);
    const Vec3 button =
        Camera::main()->screenToWorldPoint(Vec3(UiInput::screenCenterOf(*world.pauseButton), 10.f));
    world.lay(p, Vec2(button));
    world.press(Vec2(button));
    EXPECT_FALSE(board().Selectedpuzzlle);
    world.release();
    EXPECT_TRUE(world.manager->pausePanel->activeSelf());
    // The open pause panel covers the whole board.
    world.press(at(world.piece(1)));
    EXPECT_FALSE(board().Selectedpuzzlle);
    world.release();
    EXPECT_EQ(world.manager->pausePanel->activeSelf(), true);
}

TEST(BoardCompletion, ALevelWithoutPiecesNeverCompletes) {
    PuzzleWorld world;
    world.startLevel(PuzzleWorld::kEmptyLevel);
    world.run(3);
    EXPECT_TRUE(world.board->puzzlesList.empty());
    EXPECT_FALSE(world.board->finish);
    EXPECT_EQ(world.manager->outcome(), puzzleUImanager::Outcome::Playing);
}

TEST_F(Board, TheCompletePictureIsReportedOnceWhenTheLastPieceSnaps) {
    world.solve();
    world.frames(1);
    EXPECT_TRUE(board().finish);
    EXPECT_EQ(world.manager->outcome(), puzzleUImanager::Outcome::Finished);
    EXPECT_EQ(world.coins(), PuzzleWorld::kReward + 200);  // 240 s left, less a few frames
    world.run(1);
    EXPECT_EQ(world.coins(), PuzzleWorld::kReward + 200);
}

}  // namespace
}  // namespace gw::test
