/*
 * Checks puzzle assets as data, without playing. The first test loads the real scene and compares
 * the collider outlines of each level's pieces with the picture their sprites show; the second
 * runs the validator over a fixture folder and expects it to report a single fault.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "engine/assets/BuildList.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Validator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/Triangulate.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/physics2d/PolygonCollider2D.h"
#include "game/puzzle/GameSetting.h"
#include "game/puzzle/puzzleUImanager.h"

namespace gw::test {
namespace {

// Adds up signed triangle areas, half the cross product of two edges: (0,0), (1,0), (0,1) gives
// 0.5, and the same corners in clockwise order give -0.5. Triangles wound against the others
// therefore lower the sum.
float triangulatedArea(const std::vector<Vec2>& p) {
    float sum = 0.f;
    for (const auto& t : triangulate(p))
        sum +=
            0.5f * ((t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x));
    return sum;
}

// The real puzzle scene: every level is a jigsaw cut of its whole picture, growing from 3 x 3.
TEST(PuzzleAssets, EachLevelsPiecesTileItsPictureAndEachShowsItsOwnPart) {
    LogCapture quiet;
    Engine engine;
    std::string error;
    // The list must be set before the scene is loaded; a failure to read it is reported through
    // `error`.
    engine.setBuildList(loadBuildList(error));
    ASSERT_EQ(error, "");
    ASSERT_TRUE(engine.loadScene(puzzleUImanager::kPuzzleScene)) << engine.lastSceneError();
    const auto* m = engine.findObjectOfType<puzzleUImanager>(true);
    ASSERT_NE(m, nullptr);
    const auto settings = Resources::load<GameSetting>(GameSetting::kResourceName);
    ASSERT_NE(settings, nullptr);
    // Piece counts indexed by level, so a new level in the scene needs its count added here.
    const size_t expected[] = {9, 12, 16, 20, 25, 30, 35, 36};
    for (size_t k = 0; k < m->levels.size(); ++k) {
        float area = 0.f;
        size_t count = 0;
        Vec2 pictureSize{0.f}, pictureCentre{0.f};
        for (Transform* child : m->levels[k]->transform().children()) {
            if (child->gameObject().name() != "piece") continue;
            ++count;
            const auto& outline = child->gameObject().getComponent<PolygonCollider2D>()->points;
            const auto* bg = child->find("bg")->gameObject().getComponent<SpriteRenderer>();
            // A simple outline: cut into triangles it keeps its area.
            EXPECT_NEAR(triangulatedArea(outline), std::abs(signedArea(outline)), 1e-3f) << k;
            // An outline may run either way round, so only the size of its area counts.
            area += std::abs(signedArea(outline));
            EXPECT_EQ(bg->sprite, settings->levels_Sprite[k]) << k;
            // Every piece maps the same picture onto the same place of the board.
            const Vec2 centre = Vec2(child->position()) + bg->offset;
            // The first piece sets the reference that the level's other pieces are compared with.
            if (count == 1) pictureSize = bg->size, pictureCentre = centre;
            EXPECT_EQ(bg->size, pictureSize) << k;
            EXPECT_NEAR(glm::distance(centre, pictureCentre), 0.f, 1e-3f) << k;
        }
        EXPECT_EQ(count, expected[k]) << k;
        // Gaps between pieces would make the sum smaller than the picture, overlaps larger.
        EXPECT_NEAR(area, pictureSize.x * pictureSize.y, 0.01f) << k;
    }
    // The cache is shared beyond this engine, so it is emptied for the tests that follow.
    Resources::clearCache();
}

TEST(PuzzleAssets, TheValidatorRefusesAPieceDrawnOtherThanItIsPicked) {
    LogCapture quiet;
    const ValidationReport report = validateAssets(GW_PUZZLE_FIXTURES "/misdrawn");
    // Exactly one fault, so the fixture must be sound in all other respects. ASSERT, because the
    // message of the first fault is read next.
    ASSERT_EQ(report.faults.size(), 1u);
    EXPECT_NE(report.faults[0].message.find("drawn outline"), std::string::npos)
        << report.faults[0].message;
}

}  // namespace
}  // namespace gw::test
