/*
 * Checks in a real window that a machine's prefab puts its model on screen. The test sets up a
 * light and a camera, instantiates the prefab and ticks the engine once. From the bounds of the
 * model's meshes it then places the camera and works out the rectangle the model should land in.
 * Two frames follow, one with the model shown and one with it hidden, and the share of that
 * rectangle differing from the background decides. The window and renderer are shared by the whole
 * suite, while the engine is new for each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Prefabs.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/Models.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace gw {
namespace {

constexpr int kWidth = 480;
constexpr int kHeight = 270;
const Color kBackground{0.2f, 0.3f, 0.5f, 1.f};

// Where a machine's model lands on screen: the box around its drawn meshes' corners.
struct ScreenRect {
    // Starts inside out, so the first corner sets all four sides. x1 and y1 are one past the last
    // pixel.
    int x0 = kWidth, y0 = kHeight, x1 = 0, y1 = 0;  // pixels, top row 0
    // Without the max a rectangle still inside out would multiply two negative sides into a
    // positive area.
    int area() const { return std::max(x1 - x0, 0) * std::max(y1 - y0, 0); }
};

// The corners of the boxes around every drawn mesh of a model, in world space.
std::vector<Vec3> modelCorners(Engine& engine) {
    std::vector<Vec3> corners;
    for (const MeshRenderer* m : engine.findObjectsOfType<MeshRenderer>()) {
        if (m->model.path.empty()) continue;
        std::string error;
        const auto data = Models::get(m->model.path, error);
        // `node` is -1 when the model cannot be read, so the `node < 0` test below also guards the
        // uses of `data` after it. A negative mesh marks a node without geometry.
        const int node = data ? data->findNode(m->node) : -1;
        if (node < 0 || data->nodes[static_cast<size_t>(node)].mesh < 0) continue;
        const ModelMesh& mesh =
            data->meshes[static_cast<size_t>(data->nodes[static_cast<size_t>(node)].mesh)];
        for (const ModelPrimitive& p : mesh.primitives) {
            const Vec3 lo = p.mesh.boundsMin(), hi = p.mesh.boundsMax();
            // The bits of c choose low or high per axis: c = 5 takes hi.x, lo.y, hi.z. All eight
            // corners are transformed, since in a turned box any of them may be the outermost.
            for (int c = 0; c < 8; ++c)
                corners.push_back(m->transform().transformPoint(
                    {c & 1 ? hi.x : lo.x, c & 2 ? hi.y : lo.y, c & 4 ? hi.z : lo.z}));
        }
    }
    return corners;
}

// The camera counts y upward and the captured picture counts rows from the top, so y = 0 becomes
// row 269. Clamping keeps the rectangle inside the picture, as coverage reads each pixel in it.
ScreenRect screenRect(const std::vector<Vec3>& corners, const Camera& camera) {
    ScreenRect r;
    for (const Vec3& corner : corners) {
        const Vec3 s = camera.worldToScreenPoint(corner);
        const int x = static_cast<int>(s.x), y = kHeight - 1 - static_cast<int>(s.y);
        r.x0 = std::clamp(std::min(r.x0, x), 0, kWidth);
        r.x1 = std::clamp(std::max(r.x1, x + 1), 0, kWidth);
        r.y0 = std::clamp(std::min(r.y0, y), 0, kHeight);
        r.y1 = std::clamp(std::max(r.y1, y + 1), 0, kHeight);
    }
    return r;
}

// The share of the rectangle's pixels that are not the background.
float coverage(const Bitmap& shot, const ScreenRect& r) {
    // Rounds to the nearest byte, so 0.5 becomes 128.
    const auto channel = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
    const int bg[3] = {channel(kBackground.r), channel(kBackground.g), channel(kBackground.b)};
    int drawn = 0;
    for (int y = r.y0; y < r.y1; ++y)
        for (int x = r.x0; x < r.x1; ++x) {
            const uint8_t* p = shot.pixel(x, y);
            // A total difference of up to 6 over the three channels still counts as background,
            // which leaves room for rounding.
            if (std::abs(p[0] - bg[0]) + std::abs(p[1] - bg[1]) + std::abs(p[2] - bg[2]) > 6)
                ++drawn;
        }
    // An empty rectangle gives 0 instead of dividing by zero, so a model out of view fails the
    // lower limit.
    return r.area() > 0 ? static_cast<float>(drawn) / static_cast<float>(r.area()) : 0.f;
}

class MachineModelsTest : public testing::TestWithParam<const char*> {
protected:
    // The window is opened before the renderer is created, and TearDownTestSuite releases them in
    // reverse. If a step fails, `renderer_` stays null, which the test checks first.
    static void SetUpTestSuite() {
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        WindowFailure failure;
        std::string error;
        LogCapture quiet;
        window_ = Window::open(settings, failure, error);
        ASSERT_NE(window_, nullptr) << error;
        renderer_ = Renderer::create(error);
        ASSERT_NE(renderer_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        renderer_.reset();
        window_.reset();
    }

    // The picture is captured after render and before swap, while the frame just drawn is still
    // the one to be read.
    Bitmap frame() {
        renderer_->render(engine_, window_->drawableWidth(), window_->drawableHeight());
        Bitmap shot = renderer_->capture();
        window_->swap();
        return shot;
    }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
    Engine engine_;
};

// From behind and above, as the chase camera sees it: the model fills a good part of its
// rectangle, and hiding the model leaves nothing there, so what was seen is the model.
TEST_P(MachineModelsTest, TheMachinePrefabDrawsItsModel) {
    ASSERT_NE(renderer_, nullptr);
    const std::string prefab = std::string("prefabs/machines/") + GetParam() + ".json";
    engine_.system<CameraSystem>().setScreenSize({static_cast<float>(window_->drawableWidth()),
                                                  static_cast<float>(window_->drawableHeight())});
    GameObject* sun = engine_.createObject("Sun");
    sun->addComponent<Light>();
    sun->transform().setEulerAngles({50.f, 30.f, 0.f});
    auto* camera = engine_.createObject("Camera")->addComponent<Camera>();
    // A flat clear colour is what lets coverage tell drawn pixels from empty ones.
    camera->clearFlags = CameraClear::SolidColor;
    camera->backgroundColor = kBackground;

    // Listens from before the instantiation, so warnings raised while the prefab is built are
    // counted as well as those of the tick.
    LogCapture log;
    GameObject* machine = Prefabs::instantiate(engine_, prefab, Vec3(0.f), Quat(1, 0, 0, 0));
    ASSERT_NE(machine, nullptr);
    const auto* model = machine->getComponentInChildren<ModelRenderer>();
    ASSERT_NE(model, nullptr) << prefab << " has no model";
    // No further tick follows, so the poses measured by modelCorners are the ones both frames
    // show.
    engine_.tick(1.0 / 60.0);
    EXPECT_EQ(log.count(LogLevel::Warning), 0);

    // Behind and above, a little to one side, far enough back for the whole model.
    const std::vector<Vec3> corners = modelCorners(engine_);
    ASSERT_FALSE(corners.empty());
    Vec3 lo(corners[0]), hi(corners[0]);
    for (const Vec3& c : corners) lo = glm::min(lo, c), hi = glm::max(hi, c);
    const Vec3 centre = (lo + hi) * 0.5f;
    // Half the box's diagonal, so a sphere of this radius around the centre holds the whole model.
    // A box of 6 x 3 x 2 has a diagonal of 7, which gives a radius of 3.5 and a camera 7.7 away.
    const float radius = glm::length(hi - lo) * 0.5f;
    EXPECT_GT(radius, 1.f) << "a machine is metres long";
    camera->transform().setPosition(centre +
                                    glm::normalize(Vec3(0.25f, 0.45f, -1.f)) * radius * 2.2f);
    camera->transform().lookAt(centre);
    const ScreenRect rect = screenRect(corners, *camera);
    // 480 x 270 / 20 is 6480 pixels.
    EXPECT_GT(rect.area(), kWidth * kHeight / 20) << "the machine is in view and not tiny";
    EXPECT_GT(coverage(frame(), rect), 0.3f);
    // Switches off the object that holds the ModelRenderer, not the whole prefab. Anything the
    // prefab draws outside it would still show in the second frame and count against the 2% limit.
    model->gameObject().setActive(false);
    EXPECT_LT(coverage(frame(), rect), 0.02f);
}

INSTANTIATE_TEST_SUITE_P(Machines, MachineModelsTest,
                         testing::Values("ConcreteMachine", "Crane", "CraneCutter", "CraneDriller",
                                         "Cutter", "Digger", "DumpTruck", "ForkLifter", "GripCrane",
                                         "Loader", "Roller", "SandThrower", "Truck"),
                         [](const testing::TestParamInfo<const char*>& param) {
                             // The name becomes part of the test's name, where gtest takes only
                             // letters, digits and underscores. The test also builds the prefab's
                             // file name from it.
                             return std::string(param.param);
                         });

}  // namespace
}  // namespace gw
