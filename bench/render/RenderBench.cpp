// Renders a yard of 50 boxes on a ground plane at 1280x720 with the sun's shadow map, through
// the real desktop loop (engine frame, drawing, swap; no vsync, no frame cap), and prints the
// median and 99th percentile frame time.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/RenderSettings.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace {

constexpr int kBoxes = 50;
constexpr int kWarmUpFrames = 30;

// Adds the whole scene to the engine, which the caller then draws; the objects are made through
// the engine, so nothing is returned.
void buildYard(gw::Engine& engine) {
    auto* ground = engine.createObject("Ground")->addComponent<gw::MeshRenderer>();
    ground->primitive = gw::Primitive::Plane;
    ground->size = {200.f, 0.f, 200.f};
    ground->color = {0.45f, 0.55f, 0.32f, 1.f};
    // The fixed seed comes before the first draw, and the braced lists below evaluate left to
    // right, so a given build gets the same yard in every run and its timings compare like with
    // like.
    gw::Random::seed(7);
    for (int i = 0; i < kBoxes; ++i) {
        gw::GameObject* o = engine.createObject("Box" + std::to_string(i));
        auto* box = o->addComponent<gw::MeshRenderer>();
        box->size = {gw::Random::range(1.f, 3.f), gw::Random::range(1.f, 4.f),
                     gw::Random::range(1.f, 3.f)};
        box->color = {gw::Random::value(), gw::Random::value(), gw::Random::value(), 1.f};
        // Ten columns 5 apart, centred on x = 0, and rows 6 apart going away from z = 0: box 37 is
        // in column 7, row 3, so x = 35 - 22.5 = 12.5 and z = 18. Half the height as y rests a box
        // centred on its origin on the ground.
        o->transform().setPosition({static_cast<float>(i % 10) * 5.f - 22.5f, box->size.y * 0.5f,
                                    static_cast<float>(i / 10) * 6.f});
        o->transform().setEulerAngles({0.f, gw::Random::range(0.f, 90.f), 0.f});
    }
    gw::GameObject* sun = engine.createObject("Sun");
    sun->addComponent<gw::Light>();
    sun->transform().setEulerAngles({50.f, -30.f, 0.f});
    engine.createObject("Sky")->addComponent<gw::RenderSettings>();
    gw::GameObject* eye = engine.createObject("Camera");
    eye->addComponent<gw::Camera>();
    // In front of the first row and above the tallest box, looking at z = 12, the middle of the
    // five rows (0 to 24).
    eye->transform().setPosition({0.f, 14.f, -22.f});
    eye->transform().lookAt({0.f, 0.f, 12.f});
}

}  // namespace

int main(int argc, char** argv) {
    // strtol gives 0 for text that doesn't start with a number, so such an argument ends in the
    // usage message, as 0 and negative counts do.
    const long frames = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 300;
    if (frames <= 0) {
        std::fprintf(stderr, "usage: gw_bench_render [FRAMES]\n");
        return 2;
    }
    gw::WindowSettings settings;
    settings.vsync = false;
    gw::WindowFailure failure;
    std::string error;
    auto window = gw::Window::open(settings, failure, error);
    if (!window) {
        std::fprintf(stderr, "gw_bench_render: %s\n", error.c_str());
        return 1;
    }
    auto renderer = gw::Renderer::create(error);
    if (!renderer) {
        std::fprintf(stderr, "gw_bench_render: %s\n", error.c_str());
        return 1;
    }
    // Declared after the window and the renderer, so it is destroyed before them.
    gw::Engine engine;
    buildYard(engine);

    gw::DesktopLoopSettings loop;
    loop.frameCap = 0.0;
    // The warm-up runs in a loop object of its own, whose times are dropped; the figures below
    // come from the second loop alone, so slow first frames don't reach the percentiles.
    loop.maxFrames = kWarmUpFrames;
    gw::DesktopLoop(engine, *window, *renderer).run(loop);
    loop.maxFrames = frames;
    gw::DesktopLoop timed(engine, *window, *renderer);
    timed.run(loop);

    // Frame times are in seconds; the factor 1e3 below prints them as milliseconds.
    const gw::FrameStats& t = timed.frameTimes();
    std::printf("render: %d boxes at %dx%d, %d draws, %zu triangles, on %s\n", kBoxes,
                window->drawableWidth(), window->drawableHeight(), renderer->stats().drawCalls,
                renderer->stats().triangles,
                reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    std::printf("render: %zu frames: median %.2f ms, 99th percentile %.2f ms, mean %.2f ms\n",
                t.count(), t.median() * 1e3, t.percentile(0.99) * 1e3, t.mean() * 1e3);
    return 0;
}
