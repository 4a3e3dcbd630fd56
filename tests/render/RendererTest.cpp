#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "GltfFixture.h"
#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/fx/ParticleSystem.h"
#include "engine/graphics/ImageFile.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/graphics/SortingGroup.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/prefs/PlayerSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/SettingsApplier.h"
#include "engine/render/Window.h"

namespace gw {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 240;
const Color kBackground{0.2f, 0.3f, 0.5f, 1.f};

struct Rgb {
    int r, g, b;
    int brightness() const { return r + g + b; }
    // Equal up to the rounding of 8-bit channels.
    bool operator==(const Rgb& o) const {
        return std::abs(r - o.r) <= 1 && std::abs(g - o.g) <= 1 && std::abs(b - o.b) <= 1;
    }
};

std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb rgbOf(const Color& c) {
    auto channel = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

// One window for the whole suite; every test builds its own small world: a ground plane, a
// red box on it, the sun shining from the -X side, and a camera looking at the box.
class RendererTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        WindowSettings settings;
        settings.width = kWidth;
        settings.height = kHeight;
        settings.vsync = false;
        WindowFailure failure;
        std::string error;
        LogCapture quiet;  // the window's line about its OpenGL version
        window_ = Window::open(settings, failure, error);
        ASSERT_NE(window_, nullptr) << error;
        renderer_ = Renderer::create(error);
        ASSERT_NE(renderer_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        renderer_.reset();  // while the window's context is still there
        window_.reset();
    }

    void SetUp() override {
        ASSERT_NE(renderer_, nullptr);
        engine_.system<CameraSystem>().setScreenSize(
            {static_cast<float>(window_->drawableWidth()),
             static_cast<float>(window_->drawableHeight())});
        ground_ = shape("Ground", Primitive::Plane, {40.f, 0.f, 40.f}, {0.3f, 0.6f, 0.3f, 1.f});
        box_ = shape("Box", Primitive::Box, {2.f, 2.f, 2.f}, {0.9f, 0.1f, 0.1f, 1.f});
        box_->transform().setPosition({0.f, 1.f, 0.f});
        GameObject* sun = engine_.createObject("Sun");
        light_ = sun->addComponent<Light>();
        sun->transform().setEulerAngles({50.f, 90.f, 0.f});  // shining down towards +X
        GameObject* eye = engine_.createObject("Camera");
        camera_ = eye->addComponent<Camera>();
        camera_->clearFlags = CameraClear::SolidColor;
        camera_->backgroundColor = kBackground;
        eye->transform().setPosition({0.f, 6.f, -10.f});
        eye->transform().lookAt({0.f, 1.f, 0.f});
    }

    GameObject* shape(const char* name, Primitive primitive, const Vec3& size, const Color& color) {
        GameObject* o = engine_.createObject(name);
        auto* r = o->addComponent<MeshRenderer>();
        r->primitive = primitive;
        r->size = size;
        r->color = color;
        return o;
    }
    MeshRenderer& boxRenderer() { return *box_->getComponent<MeshRenderer>(); }

    // Ticks a frame, draws it and reads it back.
    Bitmap frame() {
        engine_.tick(1.0 / 60.0);
        renderer_->render(engine_, window_->drawableWidth(), window_->drawableHeight());
        Bitmap shot = renderer_->capture();
        window_->swap();
        return shot;
    }
    // The pixel where a world point appears, as the camera projects it.
    Rgb at(const Bitmap& shot, const Vec3& world) const {
        const Vec3 s = camera_->worldToScreenPoint(world);
        const int x = static_cast<int>(s.x), y = shot.height - 1 - static_cast<int>(s.y);
        EXPECT_TRUE(x >= 0 && x < shot.width && y >= 0 && y < shot.height) << "off screen";
        const uint8_t* p =
            shot.pixel(std::clamp(x, 0, shot.width - 1), std::clamp(y, 0, shot.height - 1));
        return {p[0], p[1], p[2]};
    }
    Rgb topCentre(const Bitmap& shot) const {
        const uint8_t* p = shot.pixel(shot.width / 2, 1);
        return {p[0], p[1], p[2]};
    }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
    Engine engine_;
    GameObject* ground_ = nullptr;
    GameObject* box_ = nullptr;
    Light* light_ = nullptr;
    Camera* camera_ = nullptr;
};

TEST_F(RendererTest, TheBoxShowsInItsColourOverTheGroundAndTheBackground) {
    const Bitmap shot = frame();
    ASSERT_EQ(shot.width, window_->drawableWidth());
    ASSERT_EQ(shot.height, window_->drawableHeight());
    EXPECT_EQ(topCentre(shot), rgbOf(kBackground));  // beyond the ground's far edge

    const Rgb box = at(shot, {0.f, 1.f, -1.f});  // centre of the face towards the camera
    EXPECT_NE(box, rgbOf(kBackground));
    EXPECT_GT(box.r, 2 * box.g);
    EXPECT_GT(box.r, 2 * box.b);
    const Rgb ground = at(shot, {-5.f, 0.f, -4.f});
    EXPECT_GT(ground.g, ground.r);
    EXPECT_GT(ground.g, ground.b);
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
}

// What opaque UI will cover, the scene leaves unshaded for one frame: the box is not drawn in
// the covered quad (it keeps the camera's clear colour there, for the UI to paint over), still
// drawn beside it, and drawn whole in the next frame, which was given nothing to cover.
TEST_F(RendererTest, AQuadCoveredForTheNextFrameIsLeftUndrawnInThatFrameAlone) {
    const Vec3 s = camera_->worldToScreenPoint({0.f, 1.f, -1.f});
    const Vec2 centre{s.x, s.y};
    renderer_->coverNextFrame({{centre + Vec2(-4.f, -4.f), centre + Vec2(-4.f, 4.f),
                                centre + Vec2(4.f, 4.f), centre + Vec2(4.f, -4.f)}});
    Bitmap shot = frame();
    EXPECT_EQ(at(shot, {0.f, 1.f, -1.f}), rgbOf(kBackground));
    const Rgb beside = at(shot, {0.6f, 1.6f, -1.f});  // on the box's face, outside the quad
    EXPECT_GT(beside.r, 2 * beside.g);
    EXPECT_GT(at(shot, {-5.f, 0.f, -4.f}).g, at(shot, {-5.f, 0.f, -4.f}).r);  // the ground

    shot = frame();
    const Rgb box = at(shot, {0.f, 1.f, -1.f});
    EXPECT_GT(box.r, 2 * box.g);
}

TEST_F(RendererTest, TheBoxCastsItsShadowAwayFromTheSun) {
    Bitmap shot = frame();
    const Vec3 shaded{1.8f, 0.f, 0.f}, sunny{-1.8f, 0.f, 0.f};
    EXPECT_LT(at(shot, shaded).brightness(), at(shot, sunny).brightness() * 7 / 10);
    EXPECT_GT(renderer_->stats().shadowCasters, 0);

    light_->shadows = false;
    shot = frame();
    EXPECT_EQ(at(shot, shaded), at(shot, sunny));
}

// The player's picture settings reach the renderer through the desktop's applier: low
// shadows still fall (from a smaller map), none at all when they are off, and the render scale.
TEST_F(RendererTest, ThePlayersShadowAndScaleSettingsReachTheRenderer) {
    Prefs prefs = Prefs::inMemory();
    PlayerPrefs::use(&prefs);
    PlayerSettings& player = engine_.system<PlayerSettings>();
    SettingsApplier applier(false);
    const Vec3 shaded{1.8f, 0.f, 0.f}, sunny{-1.8f, 0.f, 0.f};
    struct Case {
        float shadows;
        Renderer::Shadows quality;
        bool shadow;
    };
    for (const Case& c :
         {Case{1.f, Renderer::Shadows::Low, true}, Case{0.f, Renderer::Shadows::Off, false},
          Case{2.f, Renderer::Shadows::High, true}}) {
        player.set("shadows", c.shadows);
        applier.apply(engine_, *window_, *renderer_);
        EXPECT_EQ(renderer_->shadows(), c.quality);
        const Bitmap shot = frame();
        if (c.shadow)
            EXPECT_LT(at(shot, shaded).brightness(), at(shot, sunny).brightness() * 7 / 10);
        else
            EXPECT_EQ(at(shot, shaded), at(shot, sunny));
    }
    player.set("renderscale", 1.f);
    applier.apply(engine_, *window_, *renderer_);
    EXPECT_FLOAT_EQ(renderer_->renderScale, 0.75f);
    player.set("renderscale", 2.f);
    applier.apply(engine_, *window_, *renderer_);
    EXPECT_FLOAT_EQ(renderer_->renderScale, 1.f);
    PlayerPrefs::use(nullptr);
}

// A still scene keeps its shadow map; a caster that moves (more than a fraction of a shadow
// texel) has it drawn again, so the shadow goes with it.
TEST_F(RendererTest, TheShadowMapIsKeptWhileNothingMovesAndFollowsACasterThatDoes) {
    const Vec3 shaded{1.8f, 0.f, 0.f}, sunny{-1.8f, 0.f, 0.f};
    frame();
    Bitmap shot = frame();
    EXPECT_EQ(renderer_->stats().shadowMapsDrawn, 0);
    EXPECT_LT(at(shot, shaded).brightness(), at(shot, sunny).brightness() * 7 / 10);

    // Trembling by a millimetre, as a machine at rest does, keeps it.
    box_->transform().setPosition({0.001f, 1.f, 0.f});
    frame();
    EXPECT_EQ(renderer_->stats().shadowMapsDrawn, 0);

    box_->transform().setPosition({-3.6f, 1.f, 0.f});  // its shadow now falls where it stood
    shot = frame();
    EXPECT_EQ(renderer_->stats().shadowMapsDrawn, 1);
    EXPECT_LT(at(shot, {-1.5f, 0.f, -1.f}).brightness(), at(shot, shaded).brightness() * 7 / 10);
    EXPECT_EQ(at(shot, shaded), at(shot, {3.f, 0.f, -2.f}));  // both in the sun again
}

// The sun's square stays put while the camera moves a little, so the map is kept. A caster
// that keeps moving is drawn over a copy of the still ones' map: each frame draws only it, and
// the still box's shadow stays where it was while the mover's goes with it.
TEST_F(RendererTest, AMovingCasterIsDrawnAloneOverTheStillOnesWhoseShadowsStay) {
    const Vec3 shaded{1.8f, 0.f, 0.f}, sunny{-1.8f, 0.f, 0.f};
    GameObject* mover = shape("Mover", Primitive::Box, {1.f, 1.f, 1.f}, {0.2f, 0.2f, 0.9f, 1.f});
    mover->transform().setPosition({-4.f, 0.5f, -3.f});
    frame();
    frame();
    EXPECT_EQ(renderer_->stats().shadowMapsDrawn, 0);

    camera_->transform().setPosition({1.f, 6.f, -10.f});
    Bitmap shot = frame();
    EXPECT_EQ(renderer_->stats().shadowMapsDrawn, 0);
    EXPECT_LT(at(shot, shaded).brightness(), at(shot, sunny).brightness() * 7 / 10);

    // The ground and the box go into the still ones' map, the mover over a copy of it.
    mover->transform().setPosition({-4.f, 0.5f, -2.f});
    frame();
    EXPECT_EQ(renderer_->stats().shadowMapsDrawn, 1);
    EXPECT_EQ(renderer_->stats().shadowCastersDrawn, 3);
    mover->transform().setPosition({-4.f, 0.5f, -1.f});
    shot = frame();
    EXPECT_EQ(renderer_->stats().shadowMapsDrawn, 1);
    EXPECT_EQ(renderer_->stats().shadowCastersDrawn, 1);
    EXPECT_LT(at(shot, shaded).brightness(), at(shot, sunny).brightness() * 7 / 10);
    const Vec3 behindMover{-3.2f, 0.f, -1.f}, whereItWas{-3.2f, 0.f, -2.4f};
    EXPECT_LT(at(shot, behindMover).brightness(), at(shot, sunny).brightness() * 7 / 10);
    EXPECT_EQ(at(shot, whereItWas), at(shot, sunny));
}

// At a render scale under 1 the scene is drawn at fewer pixels and stretched over the whole
// window: the same things in the same places, the picture the window's size.
TEST_F(RendererTest, ARenderScaleDrawsTheSceneSmallerAndStretchesItOverTheWindow) {
    const Bitmap full = frame();
    for (float scale : {0.5f, 0.01f}) {  // the second is held at the smallest scale there is
        renderer_->renderScale = scale;
        const Bitmap shot = frame();
        ASSERT_EQ(shot.width, full.width);
        ASSERT_EQ(shot.height, full.height);
        EXPECT_EQ(topCentre(shot), rgbOf(kBackground));
        const Rgb box = at(shot, {0.f, 1.f, -1.f});
        EXPECT_GT(box.r, 2 * box.g) << scale;
        const Rgb ground = at(shot, {-5.f, 0.f, -4.f});
        EXPECT_GT(ground.g, ground.r) << scale;
    }
    renderer_->renderScale = 1.f;
    const Bitmap again = frame();
    EXPECT_EQ(at(again, {0.f, 1.f, -1.f}), at(full, {0.f, 1.f, -1.f}));
}

TEST_F(RendererTest, AHiddenMeshLeavesNeitherItselfNorItsShadow) {
    boxRenderer().setEnabled(false);
    const Bitmap shot = frame();
    EXPECT_EQ(at(shot, {0.f, 1.f, -1.f}), at(shot, {-1.8f, 0.f, 0.f}));  // ground where it stood
    EXPECT_EQ(at(shot, {1.8f, 0.f, 0.f}), at(shot, {-1.8f, 0.f, 0.f}));
    EXPECT_EQ(renderer_->stats().drawCalls, 1);
}

TEST_F(RendererTest, ACameraClearingToTheSkyPaintsTheGradientBetweenHorizonAndSky) {
    auto* settings = engine_.createObject("RenderSettings")->addComponent<RenderSettings>();
    settings->skyColor = {0.1f, 0.2f, 0.9f, 1.f};
    settings->horizonColor = {0.9f, 0.9f, 0.5f, 1.f};
    camera_->clearFlags = CameraClear::Skybox;
    const Rgb top = topCentre(frame());
    const Rgb sky = rgbOf(settings->skyColor), horizon = rgbOf(settings->horizonColor);
    EXPECT_NE(top, sky);  // the top of this view is only a little above the horizon
    EXPECT_NE(top, horizon);
    EXPECT_TRUE(top.r <= horizon.r && top.r >= sky.r) << top;
    EXPECT_TRUE(top.b >= horizon.b && top.b <= sky.b) << top;
}

// The sky is drawn after the opaque objects, where they left the far depth: it must not paint
// over them. A box behind the camera is left out of the view (culled), not drawn.
TEST_F(RendererTest, TheSkyFillsOnlyWhatObjectsLeaveAndUnseenObjectsAreNotDrawn) {
    auto* settings = engine_.createObject("RenderSettings")->addComponent<RenderSettings>();
    settings->skyColor = {0.1f, 0.2f, 0.9f, 1.f};
    settings->horizonColor = {0.9f, 0.9f, 0.5f, 1.f};
    camera_->clearFlags = CameraClear::Skybox;
    shape("Behind", Primitive::Box, {1.f, 1.f, 1.f}, {0.1f, 0.1f, 0.9f, 1.f})
        ->transform()
        .setPosition({0.f, 6.f, -20.f});
    const Bitmap shot = frame();
    const Rgb box = at(shot, {0.f, 1.f, -1.f});
    EXPECT_GT(box.r, 2 * box.g) << box;
    EXPECT_GT(box.r, 2 * box.b) << box;
    const Rgb top = topCentre(shot), sky = rgbOf(settings->skyColor);
    EXPECT_TRUE(top.b >= rgbOf(settings->horizonColor).b && top.b <= sky.b) << top;
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
    EXPECT_EQ(renderer_->stats().culled, 1);
}

TEST_F(RendererTest, FogTurnsDistantSurfacesIntoTheFogColour) {
    auto* settings = engine_.createObject("RenderSettings")->addComponent<RenderSettings>();
    settings->fog = true;
    settings->fogColor = {0.8f, 0.8f, 0.8f, 1.f};
    settings->fogStart = 0.f;
    settings->fogEnd = 5.f;  // the box is 11 m from the camera
    EXPECT_EQ(at(frame(), {0.f, 1.f, -1.f}), rgbOf(settings->fogColor));
}

TEST_F(RendererTest, ATexturedBoxShowsItsPictureAndAMissingPictureIsReported) {
    const auto root = std::filesystem::path(GW_TEST_BINARY_DIR) / "render-assets";
    std::filesystem::create_directories(root / "sprites");
    Bitmap blue(4, 4);
    for (int i = 0; i < 16; ++i) {
        uint8_t* p = blue.pixel(i % 4, i / 4);
        p[0] = 0, p[1] = 0, p[2] = 255, p[3] = 255;
    }
    std::string error;
    ASSERT_TRUE(savePng(root / "sprites" / "blue.png", blue, error)) << error;
    const auto oldRoot = Assets::root();
    Assets::setRoot(root);

    boxRenderer().color = {1.f, 1.f, 1.f, 1.f};
    const Rgb white = at(frame(), {0.f, 1.f, -1.f});
    boxRenderer().texture.path = "sprites/blue.png";
    const Rgb textured = at(frame(), {0.f, 1.f, -1.f});
    EXPECT_GT(textured.b, 3 * textured.r);
    EXPECT_GT(textured.b, 3 * textured.g);

    // A picture with transparent texels cuts them out: one side of the face shows its blue,
    // the other what lies behind the box.
    Bitmap half = blue;
    for (int i = 0; i < 16; ++i)
        if (i % 4 < 2) half.pixel(i % 4, i / 4)[3] = 0;
    ASSERT_TRUE(savePng(root / "sprites" / "half.png", half, error)) << error;
    boxRenderer().texture.path = "sprites/half.png";
    Bitmap shot = frame();
    const Rgb left = at(shot, {-0.6f, 1.f, -1.f}), right = at(shot, {0.6f, 1.f, -1.f});
    EXPECT_NE(left.b > 3 * left.r, right.b > 3 * right.r) << left << " " << right;

    LogCapture log;
    boxRenderer().texture.path = "sprites/missing.png";
    EXPECT_EQ(at(frame(), {0.f, 1.f, -1.f}), white);
    EXPECT_TRUE(
        log.contains(LogLevel::Warning, "render: texture 'sprites/missing.png' of /Box: " +
                                            (root / "sprites" / "missing.png").string() +
                                            ": cannot be opened; drawn in its flat colour"));
    Assets::setRoot(oldRoot);
}

// A node of a model: one triangle in a bluish material that also glows a little red.
TEST_F(RendererTest, AModelNodeShowsItsMaterialTintedByTheRenderersColourAndItsGlow) {
    const auto root = std::filesystem::path(GW_TEST_BINARY_DIR) / "render-model-assets";
    test::Fixture().write(root / "models" / "thing.gltf");
    const auto oldRoot = Assets::root();
    Assets::setRoot(root);
    GameObject* part = engine_.createObject("Part");
    part->transform().setPosition({0.f, 0.5f, -1.5f});
    part->transform().setEulerAngles({0.f, 180.f, 0.f});  // its face toward the camera
    part->transform().setLocalScale(Vec3(2.f));
    auto* r = part->addComponent<MeshRenderer>();
    r->model.path = "models/thing.gltf";
    r->node = "Base";
    const Vec3 centre = part->transform().transformPoint({-1.f / 3.f, 1.f / 3.f, 0.f});

    const Rgb lit = at(frame(), centre);
    EXPECT_GT(lit.b, lit.r) << lit;
    EXPECT_GT(lit.r, lit.g) << lit;
    r->color = {1.f, 0.f, 0.f, 1.f};
    const Rgb red = at(frame(), centre);
    EXPECT_GT(red.r, 40) << red;
    EXPECT_LT(red.g + red.b, red.r / 4) << red;  // a little white highlight is left
    // In the dark only its own light is left (0.1 of full red), whatever the tint.
    light_->intensity = 0.f;
    light_->ambientColor = {0.f, 0.f, 0.f, 1.f};
    EXPECT_EQ(at(frame(), centre), (Rgb{26, 0, 0}));
    EXPECT_EQ(renderer_->stats().drawCalls, 3);
    Assets::setRoot(oldRoot);
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// A particle effect above the box draws its particles as squares facing the camera.
TEST_F(RendererTest, ParticlesAreDrawnAsBillboardsWhereTheEffectSendsThem) {
    GameObject* dust = engine_.createObject("Dust");
    dust->transform().setPosition({-4.f, 3.f, 0.f});
    auto* p = dust->addComponent<ParticleSystem>();
    p->rateOverTime = 40.f;
    p->startSpeed = 0.f;  // they stay where they leave, so the test knows where to look
    p->startSize = 0.6f;
    p->startColor = {1.f, 1.f, 0.f, 1.f};
    for (int i = 0; i < 10; ++i) engine_.tick(1.0 / 60.0);
    const Bitmap shot = frame();
    const Rgb seen = at(shot, {-4.f, 3.f, 0.f});
    EXPECT_NE(seen, rgbOf(kBackground));
    EXPECT_GT(seen.r, seen.b + 40) << "the yellow particle, lit by the sun";
    EXPECT_GT(seen.g, seen.b + 40);
    std::vector<ParticleSystem::Particle> live;
    p->particles(live);
    ASSERT_GT(live.size(), 0u);
    EXPECT_EQ(renderer_->stats().drawCalls, 2 + static_cast<int>(live.size()));
}

}  // namespace
}  // namespace gw

namespace gw {
namespace {

// The board of the puzzle mode: an orthographic camera looking along +Z at sprites in the x/y
// plane. A sprite cut to an outline shows only that part of its picture, and a sorting group's
// order puts all of its sprites over a lower group's, whatever the order they were made in.
TEST_F(RendererTest, SpritesShowThePartOfTheirPictureInsideTheirOutlineInSortingOrder) {
    ground_->setActive(false);
    box_->setActive(false);
    camera_->transform().setPositionAndRotation({0.f, 0.f, -10.f}, Quat(1.f, 0.f, 0.f, 0.f));
    camera_->orthographic = true;
    camera_->orthographicSize = 3.f;

    const auto root = std::filesystem::path(GW_TEST_BINARY_DIR) / "sprite-assets";
    std::filesystem::create_directories(root / "sprites");
    Bitmap halves(64, 4);  // red on the left, green on the right
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 64; ++x) {
            uint8_t* p = halves.pixel(x, y);
            p[0] = x < 32 ? 255 : 0, p[1] = x < 32 ? 0 : 255, p[2] = 0, p[3] = 255;
        }
    std::string error;
    ASSERT_TRUE(savePng(root / "sprites" / "halves.png", halves, error)) << error;
    const auto oldRoot = Assets::root();
    Assets::setRoot(root);

    // A piece at x = 1 whose picture spans x -2..2: it shows the green half, cut to a triangle.
    GameObject* piece = engine_.createObject("piece");
    piece->transform().setPosition({1.f, 0.f, 0.f});
    piece->addComponent<SortingGroup>()->sortingOrder = 5;
    auto* bg = engine_.createObject("bg", &piece->transform())->addComponent<SpriteRenderer>();
    bg->sprite.path = "sprites/halves.png";
    bg->size = {4.f, 2.f};
    bg->offset = {-1.f, 0.f};
    bg->outline = {{-0.9f, -0.9f}, {0.9f, -0.9f}, {-0.9f, 0.9f}};
    // A flat white square made later but in a lower group, half under the triangle.
    GameObject* under = engine_.createObject("under");
    under->transform().setPosition({0.3f, 0.5f, 0.f});
    under->addComponent<SortingGroup>()->sortingOrder = 1;
    engine_.createObject("face", &under->transform())->addComponent<SpriteRenderer>()->size = {
        0.8f, 0.8f};

    const Bitmap shot = frame();
    const Rgb green{0, 255, 0}, white{255, 255, 255};
    EXPECT_EQ(at(shot, {0.6f, -0.5f, 0.f}), green);              // inside the triangle
    EXPECT_EQ(at(shot, {0.3f, 0.3f, 0.f}), green);               // inside it and over the white
    EXPECT_EQ(at(shot, {1.7f, 0.7f, 0.f}), rgbOf(kBackground));  // in its square, beyond the cut
    EXPECT_EQ(at(shot, {0.6f, 0.8f, 0.f}), white);               // beyond the cut, the white
    piece->getComponent<SortingGroup>()->sortingOrder = 0;
    EXPECT_EQ(at(frame(), {0.3f, 0.3f, 0.f}), white);
    EXPECT_EQ(renderer_->stats().drawCalls, 2);
    Assets::setRoot(oldRoot);
}

}  // namespace
}  // namespace gw
