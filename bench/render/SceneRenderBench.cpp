// Frame times of the game's own scenes in a window: the scene loaded from the build list (a
// construction level chosen as the menu would), run headless past its intro with the level's
// machine driving, then drawn through the real desktop loop (engine frame, scene, UI, swap; no
// vsync, no frame cap). Prints the median and 99th percentile frame time.
//
//   gw_bench_scene_render SCENE_NAME [LEVEL] [WIDTH HEIGHT] [FRAMES]
//
// Needs a display; on a machine without one, Mesa's software renderer under Xvfb:
//   xvfb-run -a -s "-screen 0 1920x1080x24" env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8
//     ./gw_bench_scene_render construction 3 1920 1080
#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/BuildList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/DesktopShell.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/services/ServicesSetup.h"
#include "game/construction/gamemanager.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kIntroFrames = 12 * 60;  // the intro's OK button presses itself after 11 s
constexpr int kWarmUpFrames = 30;

int sceneIndex(const std::vector<gw::SceneEntry>& scenes, const std::string& name) {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

void pressPedal(gw::GameObject& machine) {
    for (const auto& c : machine.components())
        for (const gw::MethodInfo& m : gw::methodsOf(*c))
            if (m.name == "moveInputFunc" && m.arg == gw::ArgKind::Int) {
                gw::CallArgument a;
                a.i = 1;
                m.invoke(*c, a);
                return;
            }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: gw_bench_scene_render SCENE_NAME [LEVEL] [WIDTH HEIGHT] [FRAMES]\n");
        return 2;
    }
    const std::string name = argv[1];
    const int level = argc > 2 ? std::atoi(argv[2]) : 0;
    gw::WindowSettings settings;
    if (argc > 4) {
        settings.width = std::atoi(argv[3]);
        settings.height = std::atoi(argv[4]);
    }
    const long frames = argc > 5 ? std::strtol(argv[5], nullptr, 10) : 300;
    settings.vsync = false;

    gw::Log::setStderr(false);
    gw::Prefs prefs = gw::Prefs::inMemory();
    gw::PlayerPrefs::use(&prefs);
    prefs.setInt("levelNumber", level);
    gw::WindowFailure failure;
    std::string error;
    auto window = gw::Window::open(settings, failure, error);
    auto renderer = window ? gw::Renderer::create(error) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "gw_bench_scene_render: %s\n", error.c_str());
        return 1;
    }
    gw::Engine engine;
    gw::setUpServices(engine, {});
    engine.setBuildList(gw::loadBuildList(error));
    auto shell = gw::DesktopShell::create(engine, *window, error);
    const int scene = sceneIndex(engine.buildList(), name);
    if (!shell || scene < 0 || !engine.loadScene(scene)) {
        std::fprintf(stderr, "gw_bench_scene_render: cannot load %s: %s\n", name.c_str(),
                     scene < 0 ? "no such scene" : engine.lastSceneError().c_str());
        return 1;
    }
    gw::syncScreenSize(engine, *window);
    if (gw::gamemanager* gm = gw::gamemanager::instance()) {
        for (int i = 0; i < kIntroFrames; ++i) engine.tick(kFrame);
        if (level < static_cast<int>(gm->cars.size()) && gm->cars[level])
            pressPedal(*gm->cars[level]);
    }

    gw::DesktopLoopSettings loop;
    loop.frameCap = 0.0;
    loop.maxFrames = kWarmUpFrames;
    gw::DesktopLoop warm(engine, *window, *renderer);
    shell->attach(warm);
    warm.run(loop);
    loop.maxFrames = frames;
    gw::DesktopLoop timed(engine, *window, *renderer);
    shell->attach(timed);
    timed.run(loop);

    const gw::FrameStats& t = timed.frameTimes();
    std::printf(
        "scene render: %s level %d at %dx%d: %zu frames: median %.2f ms, 99th percentile "
        "%.2f ms (%d draws, %d shadow casters, %zu triangles, on %s)\n",
        name.c_str(), level, window->drawableWidth(), window->drawableHeight(), t.count(),
        t.median() * 1e3, t.percentile(0.99) * 1e3, renderer->stats().drawCalls,
        renderer->stats().shadowCasters, renderer->stats().triangles,
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    gw::PlayerPrefs::use(nullptr);
    return 0;
}
