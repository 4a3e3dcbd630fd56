#include <gtest/gtest.h>

#include "engine/camera/Minimap.h"
#include "engine/camera/RoadNetwork.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/racing/RaceMapView.h"
#include "tests/racing/RaceWorld.h"

namespace gw::test {
namespace {

TEST(RaceMapViewTest, DotsFallEvenlyAlongALineRoundItsCorners) {
    const std::vector<Vec2> line{{0, 0}, {10, 0}, {10, 10}};
    const std::vector<Vec2> dots = RaceMapView::dotsAlong(line, 4.f);
    const std::vector<Vec2> expected{{0, 0}, {4, 0}, {8, 0}, {10, 2}, {10, 6}, {10, 10}};
    ASSERT_EQ(dots.size(), expected.size());
    for (size_t i = 0; i < dots.size(); ++i) EXPECT_LT(glm::distance(dots[i], expected[i]), 1e-4f);
    EXPECT_TRUE(RaceMapView::dotsAlong({}, 4.f).empty());
    EXPECT_EQ(RaceMapView::dotsAlong(line, 0.f).size(), 0u);
}

// Level 2 (its map turned half round) with a square road round the start: the map shows the
// road, the opponent on the turned map, and the player's icon where the turn puts the player.
TEST(RaceMapViewTest, TheMapShowsTheRoadsTheOpponentAndThePlayerOnTheTurnedMap) {
    RaceWorld world;
    RectTransform* opponentIcon = nullptr;
    world.extraSetUp = [&](RaceWorld& w, Engine& e) {
        racinggamemanager& m = *w.manager;
        auto* roads =
            e.createObject("Roads", &m.levels[2]->transform())->addComponent<RoadNetwork>();
        roads->nodes = {{-20, 0, -20}, {20, 0, -20}, {20, 0, 220}, {-20, 0, 220}};
        roads->edgeFrom = {0, 1, 2, 3};
        roads->edgeTo = {1, 2, 3, 0};
        GameObject* icon = createUiObject(e, "playerIcon", m.mapcanvas.get());
        m.minimap->playerIcon = &icon->transform();
        m.minimap->mapScale = 0.5f;
        opponentIcon = createUiObject(e, "opponentIcon", &m.mapContainer->gameObject())
                           ->getComponent<RectTransform>();
        auto* view = m.mapcanvas->addComponent<RaceMapView>();
        view->minimap = m.minimap;
        view->opponentIcon = opponentIcon;
        view->roadDotSpacing = 10.f;
    };
    racinggamemanager& m = world.startLevel(2);
    world.startRace();
    world.run(2);
    Transform& container = *m.mapContainer;
    const GameObject& roads = container.find("roads")->gameObject();
    // Each edge from end to end, a dot every 5 map units: 40 m sides 5 dots, 240 m sides 25.
    EXPECT_EQ(roads.transform().childCount(), 2u * 5u + 2u * 25u);
    const Vec3 opponent = world.opponent().transform().position();
    EXPECT_LT(glm::distance(opponentIcon->anchoredPosition, Vec2(opponent.x, opponent.z) * 0.5f),
              0.6f);
    const Vec3 player = world.car().transform().position();
    auto* icon = m.minimap->playerIcon->gameObject().getComponent<RectTransform>();
    EXPECT_LT(glm::distance(icon->anchoredPosition, -Vec2(player.x, player.z) * 0.5f), 0.01f);
    EXPECT_GT(container.find("route")->childCount(), 0u);
    // Fitted to the roads: centred on them, the farthest node 140 canvas units from the centre.
    RaceMapView& view = *m.mapcanvas->getComponent<RaceMapView>();
    view.mapSize = 280.f;
    view.start();
    EXPECT_LT(glm::distance(m.minimap->mapCenter, Vec3(0.f, 0.f, 100.f)), 1e-4f);
    EXPECT_NEAR(m.minimap->mapScale, 140.f / std::sqrt(20.f * 20.f + 120.f * 120.f), 1e-5f);
    // The icon turns with the player's heading on the turned map: the car faces +Z, which
    // the half-turned map shows downward, so the icon (pointing up unturned) is half turned.
    EXPECT_NEAR(m.minimap->playerIcon->localEulerAngles().z, 180.f, 0.5f);
}

}  // namespace
}  // namespace gw::test
