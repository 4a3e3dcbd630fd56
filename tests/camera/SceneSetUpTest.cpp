/*
 * Loads a whole scene from JSON text through the engine and checks that the values in it reach
 * live components and drive them. One test runs the full path: register the scene, load it, tick
 * once so that the camera rig follows the car, then turn the map and ask it for a route. The
 * expected numbers all follow from the positions in the scene text.
 */
#include <gtest/gtest.h>

#include "engine/assets/JsonSceneSource.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/Minimap.h"
#include "engine/core/Engine.h"

namespace gw::test {
namespace {

// References are written as object paths such as "/Car", so a renamed object needs its paths
// changed too. The road edges are two parallel lists: entry i joins edgeFrom[i] to edgeTo[i], here
// 0-1 and 1-2.
constexpr const char* kScene = R"({"objects": [
  {"name": "Car", "tag": "Player", "transform": {"position": [0, 0, 10]}},
  {"name": "Main Camera", "tag": "MainCamera", "components": [
    {"type": "Camera", "fields": {"clearFlags": "solidColor", "backgroundColor": [0.2, 0.4, 0.6],
      "fieldOfView": 50}},
    {"type": "FollowCamera", "fields": {"follow": "/Car", "lookAt": "/Car",
      "middleHeight": 3, "middleRadius": 8, "middleOffset": [0, 1.4, 0],
      "headingMode": "positionDelta", "positionDamping": 0, "headingDamping": 0}}
  ]},
  {"name": "Roads", "components": [
    {"type": "RoadNetwork", "fields": {"nodes": [[0, 0, 0], [0, 0, 100], [50, 0, 100]],
      "edgeFrom": [0, 1], "edgeTo": [1, 2]}}
  ]},
  {"name": "mapcanvas", "children": [{"name": "mapContainer"}], "components": [
    {"type": "Minimap", "fields": {"roads": "/Roads", "mapContainer": "/mapcanvas/mapContainer",
      "playerIconAngleOffset": 150}}
  ]}
]})";

TEST(SceneSetUpTest, CamerasAndTheMapSetUpInASceneFileRunFromIt) {
    Engine engine;
    engine.setBuildList(
        {{"race", [] { return std::make_unique<JsonSceneSource>("race.json", kScene); }}});
    ASSERT_TRUE(engine.loadScene(0)) << engine.lastSceneError();
    Camera* cam = Camera::main();
    ASSERT_NE(cam, nullptr);
    EXPECT_EQ(cam->clearFlags, CameraClear::SolidColor);
    EXPECT_FLOAT_EQ(cam->backgroundColor.b, 0.6f);

    // One frame is enough because both dampings are 0. The car stands at z = 10, so a rig of
    // radius 8 and height 3 puts the camera at z = 10 - 8 = 2 and y = 3.
    engine.tick(1.0 / 60);
    const auto* rig = cam->gameObject().getComponent<FollowCamera>();
    EXPECT_EQ(rig->headingMode, HeadingMode::PositionDelta);
    const Vec3 p = cam->transform().position();
    EXPECT_NEAR(p.y, 3.f, 1e-3f);
    EXPECT_NEAR(p.z, 2.f, 1e-3f);

    auto* map = engine.find("mapcanvas")->getComponent<Minimap>();
    map->setMapRotation(210.f);
    map->setNavigationTarget({50, 0, 95});
    EXPECT_NEAR(engine.find("mapContainer")->transform().localEulerAngles().z, 210.f, 0.01f);
    EXPECT_NEAR(map->playerIconAngle(), 210.f, 0.01f);
    // Node 0 is nearest to the car (10 away) and node 2 to the target (5 away), so the way takes
    // in all three road nodes; the two ends bring it to five points.
    EXPECT_EQ(map->route().size(), 5u);
}

}  // namespace
}  // namespace gw::test
