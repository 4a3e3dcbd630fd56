/*
 * Checks that the camera's ways of relating screen and world agree with each other: point
 * conversion in both directions, rays, and the view and projection matrices. The expected numbers
 * rest on a new camera's defaults, a 60 degree vertical view, an orthographic half height of 5 and
 * a 1280x720 screen. The last test covers which camera counts as the main one.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"

namespace gw::test {
namespace {

constexpr float kTol = 1e-3f;

void expectVec(const Vec3& a, const Vec3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, kTol) << what;
    EXPECT_NEAR(a.y, b.y, kTol) << what;
    EXPECT_NEAR(a.z, b.z, kTol) << what;
}

struct CameraFixture : ::testing::Test {
    // The engine is declared before the camera because the reference below is initialised from an
    // object it creates.
    Engine engine;
    Camera& cam = *engine.createObject("Main Camera")->addComponent<Camera>();
};

TEST_F(CameraFixture, ScreenPointsMapOntoTheWorldThroughTheView) {
    // Camera 10 units up, looking straight down (+Z of the camera is world -Y), 1280x720.
    cam.transform().setPosition({0, 10, 0});
    cam.transform().setEulerAngles({90, 0, 0});
    // Half the view is 10 * tan(30°), about 5.77 units high and, at 1280/720, about 10.26 wide.
    const float halfHeight = 10.f * std::tan(30.f * kDegToRad);  // 60 degree view, 10 away
    const float halfWidth = halfHeight * 1280.f / 720.f;
    struct Case {
        bool orthographic;
        Vec3 screen, world;
    };
    // The z of a screen point is its distance along the view, so world y is 10 - z here. Pixel (0,
    // 0) at depth 5 lies at half the extents that hold at depth 10. In orthographic view depth
    // does not change the extents: (320, 180) is halfway from the centre to the corner and gives
    // half of 5, so -2.5.
    const Case cases[] = {
        {false, {640, 360, 10}, {0, 0, 0}},
        {false, {1280, 360, 10}, {halfWidth, 0, 0}},
        {false, {640, 720, 10}, {0, 0, halfHeight}},
        {false, {0, 0, 5}, {-halfWidth / 2, 5, -halfHeight / 2}},
        {true, {640, 360, 10}, {0, 0, 0}},
        {true, {1280, 720, 4}, {5.f * 1280.f / 720.f, 6, 5}},
        {true, {320, 180, 10}, {-2.5f * 1280.f / 720.f, 0, -2.5f}},
    };
    for (const Case& c : cases) {
        cam.orthographic = c.orthographic;
        const std::string what = (c.orthographic ? "orthographic " : "perspective ") +
                                 std::to_string(c.screen.x) + "," + std::to_string(c.screen.y);
        expectVec(cam.screenToWorldPoint(c.screen), c.world, what);
        // The way back has to restore the depth in z as well as the pixel.
        expectVec(cam.worldToScreenPoint(c.world), c.screen, what + " back");
    }
}

TEST_F(CameraFixture, TheScreenSizeIsSettableAndShapesTheView) {
    engine.system<CameraSystem>().setScreenSize({800, 800});
    cam.orthographic = true;
    EXPECT_FLOAT_EQ(cam.aspect(), 1.f);
    // With an aspect of 1 the half width equals the half height of 5; the camera stands unturned
    // at the origin, so depth 1 is z = 1.
    expectVec(cam.screenToWorldPoint({800, 800, 1}), {5, 5, 1}, "corner of a square screen");
}

TEST_F(CameraFixture, RaysLeaveTheNearPlaneThroughTheScreenPoint) {
    cam.transform().setPosition({1, 2, 3});
    cam.transform().setEulerAngles({0, 90, 0});
    const Ray centre = cam.screenPointToRay({640, 360});
    expectVec(centre.direction, {1, 0, 0}, "centre ray looks forward");
    // The yaw of 90 degrees makes +X forward, and the near plane lies 0.3 ahead: 1 + 0.3 = 1.3.
    expectVec(centre.origin, {1.3f, 2, 3}, "starts on the near plane");
    const Ray edge = cam.screenPointToRay({640, 720});
    // The ray starts on the near plane, so its point at 10 and the screen point at depth 10 are
    // different points. Seen from the camera's position they lie in the same direction, and that
    // is compared.
    expectVec(glm::normalize(edge.point(10.f) - Vec3(1, 2, 3)),
              glm::normalize(cam.screenToWorldPoint({640, 720, 10}) - Vec3(1, 2, 3)),
              "top edge ray passes the top edge point");
}

TEST_F(CameraFixture, ItsMatricesProjectWhereWorldToScreenDoes) {
    cam.transform().setPosition({3, 4, -8});
    cam.transform().setEulerAngles({15, 30, 0});
    for (bool ortho : {false, true}) {
        cam.orthographic = ortho;
        const Vec3 world(5, 3, 4);
        const glm::vec4 clip = cam.projectionMatrix() * cam.viewMatrix() * glm::vec4(world, 1.f);
        // The division by w gives the perspective its foreshortening; in orthographic view w is 1
        // and it changes nothing.
        const Vec2 ndc = Vec2(clip) / clip.w;
        const Vec3 screen = cam.worldToScreenPoint(world);
        // Normalised coordinates run from -1 to 1, so (x + 1) * 640 maps them onto 0 to 1280, and
        // 360 does the same for the height.
        EXPECT_NEAR((ndc.x + 1.f) * 640.f, screen.x, 0.01f) << ortho;
        EXPECT_NEAR((ndc.y + 1.f) * 360.f, screen.y, 0.01f) << ortho;
    }
}

// Without a tagged camera the one created first is chosen, and a tag outranks that order.
// Deactivating the object or disabling the component takes a camera out of the choice, until none
// is left and the result is null.
TEST(CameraMainTest, TheMainCameraIsTheTaggedOneElseTheFirstEnabled) {
    Engine engine;
    EXPECT_EQ(Camera::main(), nullptr);
    auto* first = engine.createObject("Intro")->addComponent<Camera>();
    auto* tagged = engine.createObject("Follow")->addComponent<Camera>();
    EXPECT_EQ(Camera::main(), first);
    tagged->gameObject().setTag("MainCamera");
    EXPECT_EQ(Camera::main(), tagged);
    tagged->gameObject().setActive(false);
    EXPECT_EQ(Camera::main(), first);
    first->setEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace gw::test
