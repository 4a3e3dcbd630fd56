/*
 * Checks the minimap against a small road network: the route from the player to a target, the
 * angle of the player icon and the mapping of world points onto the map. The map works from the
 * object tagged Player and the roads in the scene, and brings route and icon up to date as frames
 * run. Tests therefore move the car or change a setting, tick, and read the result.
 */
#include <gtest/gtest.h>

#include "engine/camera/Minimap.h"
#include "engine/camera/RoadNetwork.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace gw::test {
namespace {

constexpr float kTol = 1e-3f;

// A race level's roads (an L: 0 - 1 - 2 going north then east), a player car and the map.
struct MapFixture : ::testing::Test {
    // The engine comes first because the references below are initialised from objects it creates.
    Engine engine;
    RoadNetwork& roads = *engine.createObject("Roads")->addComponent<RoadNetwork>();
    GameObject& car = *engine.createObject("Car");
    Minimap& map = *engine.createObject("mapcanvas")->addComponent<Minimap>();

    void SetUp() override {
        // Three edges join the four nodes in a row: up along +Z, across along +X and back down, so
        // the way from node 0 to node 3 leads through all of them.
        roads.nodes = {{0, 0, 0}, {0, 0, 100}, {100, 0, 100}, {100, 0, 0}};
        roads.edgeFrom = {0, 1, 2};
        roads.edgeTo = {1, 2, 3};
        car.setTag("Player");
        car.transform().setPosition({2, 0, 5});
    }
};

TEST_F(MapFixture, TheRouteFollowsTheRoadsFromThePlayerToTheTarget) {
    EXPECT_TRUE(map.route().empty());
    map.setNavigationTarget({95, 0, 3});
    // The route is the player's position, the nodes from the one nearest the player to the one
    // nearest the target, and the target itself.
    const std::vector<Vec3> expected = {{2, 0, 5},     {0, 0, 0},   {0, 0, 100},
                                        {100, 0, 100}, {100, 0, 0}, {95, 0, 3}};
    // An ASSERT, because the loop reads the route by the expected list's indices.
    ASSERT_EQ(map.route().size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_NEAR(glm::distance(map.route()[i], expected[i]), 0.f, kTol) << i;

    // The player drives up the first road: the route now starts at the next node.
    car.transform().setPosition({0, 0, 80});
    engine.tick(1.0 / 60);
    // At z = 80 node 1 is 20 away and node 0 is 80 away, so node 0 drops out and six points become
    // five.
    EXPECT_EQ(map.route().size(), 5u);
    map.clearNavigationTarget();
    engine.tick(1.0 / 60);
    EXPECT_TRUE(map.route().empty());
    EXPECT_FALSE(map.hasNavigationTarget());
}

TEST_F(MapFixture, AnUnreachableTargetGivesNoRouteAndOneWarning) {
    // The new node 4 has no edge. It is the node nearest the target, so the search starts at node
    // 0 and can never arrive.
    roads.nodes.push_back({500, 0, 500});
    roads.rebuild();
    LogCapture log;
    map.setNavigationTarget({490, 0, 500});
    // Two more frames with the same unreachable target must not repeat the warning, which would
    // otherwise fill the log.
    engine.tick(1.0 / 60);
    engine.tick(1.0 / 60);
    EXPECT_TRUE(map.route().empty());
    EXPECT_EQ(log.count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.contains("Minimap /mapcanvas: no road leads from node 0 to node 4"));
}

TEST_F(MapFixture, FaultyEdgesAreLoggedNamingTheNetwork) {
    LogCapture log;
    // Edge 0 is good, edge 1 joins a node to itself, and edge 2 names node 7 where the nodes end
    // at 3. The lists also differ in length. The faulty edges are reported, and the good one must
    // still carry a path.
    roads.edgeFrom = {0, 1, 7};
    roads.edgeTo = {1, 1, 2, 3};
    roads.rebuild();
    EXPECT_TRUE(log.contains(LogLevel::Error,
                             "RoadNetwork /Roads: edgeFrom has 3 entries but edgeTo has 4"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "RoadNetwork /Roads: edge 1 joins node 1 to node 1"));
    EXPECT_TRUE(log.contains(LogLevel::Error, "RoadNetwork /Roads: edge 2 joins node 7 to node 2"));
    EXPECT_EQ(roads.graph().findPath(0, 1), (std::vector<int>{0, 1}));
}

TEST_F(MapFixture, ThePlayerIconTurnsWithTheHeadingAndItsOffset) {
    GameObject& icon = *engine.createObject("playerIcon");
    map.playerIcon = &icon.transform();
    struct Case {
        float heading, offset, angle;
    };
    // The angle is -(heading + offset) brought into 0 to 360: 90 with 180 gives -270, so 90, and
    // -75 with -75 gives 150.
    const Case cases[] = {{0, 0, 0}, {90, 0, 270}, {90, 180, 90}, {30, 150, 180}, {-75, -75, 150}};
    for (const Case& c : cases) {
        car.transform().setEulerAngles({0, c.heading, 0});
        map.playerIconAngleOffset = c.offset;
        engine.tick(1.0 / 60);
        EXPECT_NEAR(map.playerIconAngle(), c.angle, 0.01f) << c.heading << " + " << c.offset;
        EXPECT_NEAR(icon.transform().localEulerAngles().z, c.angle, 0.01f);
    }
}

TEST_F(MapFixture, WithTheOffsetUndoingTheMapsTurnTheIconShowsTheHeadingOnTheTurnedMap) {
    // Container turns and icon offsets of the race levels; the icon sits outside the container.
    struct Level {
        float containerTurn, offset;
    };
    // In each pair the offset is the negative of the turn, give or take a full circle: 210 and 150
    // add up to 360.
    const Level levels[] = {{180, 180}, {210, 150}, {-108, 108}, {75, -75}, {0, 0}};
    for (const Level& l : levels) {
        map.setMapRotation(l.containerTurn);
        map.playerIconAngleOffset = l.offset;
        for (float heading : {0.f, 45.f, 200.f}) {
            car.transform().setEulerAngles({0, heading, 0});
            // A heading turns clockwise, the map's z counter-clockwise.
            const float onTurnedMap = wrapDegrees360(map.mapRotation() - heading);
            // For a turn of 210 and a heading of 45 both sides come to 165. The difference is
            // taken as an angle so that values just below 360 and just above 0 count as close.
            EXPECT_NEAR(deltaAngle(map.playerIconAngle(), onTurnedMap), 0.f, 0.01f)
                << "turn " << l.containerTurn << " heading " << heading;
        }
    }
}

TEST_F(MapFixture, TheContainerTurnsAboutItsZAxisAndTheMapIsScaled) {
    GameObject& container = *engine.createObject("mapContainer");
    map.mapContainer = &container.transform();
    map.setMapRotation(210.f);
    EXPECT_NEAR(container.transform().localEulerAngles().z, 210.f, 0.01f);
    // The container is turned directly, past the map's own setter. 210 - 318 is -108, read back as
    // 252, so mapRotation() has to follow the transform.
    container.transform().rotate({0, 0, -318.f});
    EXPECT_NEAR(map.mapRotation(), 252.f, 0.01f);

    map.mapCenter = {50, 0, 50};
    map.mapScale = 2.f;
    // World x and z become map x and y, taken from the centre and scaled: (60 - 50) * 2 = 20 and
    // (45 - 50) * 2 = -10. The height of 7 plays no part, and neither does the container's turn.
    const Vec2 p = map.worldToMap({60, 7, 45});
    EXPECT_NEAR(p.x, 20.f, kTol);
    EXPECT_NEAR(p.y, -10.f, kTol);
}

}  // namespace
}  // namespace gw::test
