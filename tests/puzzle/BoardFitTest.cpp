/*
 * Runs BoardFit for one frame on four screen shapes, each in a fresh engine, and checks the
 * orthographic size it gives the camera.
 */
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "game/puzzle/BoardFit.h"

namespace gw {
namespace {

TEST(BoardFitTest, TheWholeBoardStaysInViewOnEveryScreenShape) {
    // The size is half the view's height, so half its width is size times aspect: 5.4 x 16/9, 6 x
    // 1.6 and 7.2 x 4/3 all give 9.6. At 21:9 that width would need only about 4.11, but the size
    // stays at 5.4 to keep the height in view.
    const struct {
        const char* shape;
        float width, height, size;
    } cases[] = {{"16:9", 1280, 720, 5.4f},
                 {"16:10", 1920, 1200, 6.f},
                 {"4:3", 1024, 768, 7.2f},
                 {"21:9", 2520, 1080, 5.4f}};
    for (const auto& c : cases) {
        Engine engine;
        engine.system<CameraSystem>().setScreenSize({c.width, c.height});
        GameObject* eye = engine.createObject("Main Camera");
        auto* camera = eye->addComponent<Camera>();
        camera->orthographic = true;
        eye->addComponent<BoardFit>();
        engine.tick(1.0 / 60.0);
        EXPECT_NEAR(camera->orthographicSize, c.size, 1e-4f) << c.shape;
    }
}

}  // namespace
}  // namespace gw
