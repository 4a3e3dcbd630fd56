// Frame times of the game's own scenes in a window: the scene loaded from the build list (a
// construction level chosen as the menu would), run headless past its intro, then drawn
// through the real desktop loop (engine frame, scene, UI, swap; no vsync, no frame cap). Prints
// the median and 99th percentile frame time, and the processor time a frame (every thread, and
// the main thread alone).
//
//   gw_bench_scene_render SCENE_NAME [LEVEL] [WIDTH HEIGHT] [FRAMES]
//
// GW_BENCH_RENDER_SCALE=S draws the 3D views at S of the window's resolution;
// GW_BENCH_SCREENSHOT=FILE saves the last frame, to compare the look of two builds.
// Needs a display; on a machine without one, Mesa's software renderer under a server of its own:
//   tests/render/xvfb.sh 1920x1080x24 env LIBGL_ALWAYS_SOFTWARE=1 LP_NUM_THREADS=8
//     ./gw_bench_scene_render construction 3 1920 1080
#include <sys/resource.h>
#include <time.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/assets/BuildList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/ImageFile.h"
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

// Processor time of every thread of the process (the rasteriser's too): on a busy machine the
// work per frame reads more steadily than the wall time.
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    auto s = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec * 1e-6; };
    return s(u.ru_utime) + s(u.ru_stime);
}

// Processor time of the calling thread alone: the engine, the renderer's own work and the
// driver's vertex stage and binning, without the raster threads.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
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
    // The renderer's render scale, as a graphics setting would set it (1 unless asked).
    if (const char* scale = std::getenv("GW_BENCH_RENDER_SCALE"); scale && *scale)
        renderer->renderScale = std::strtof(scale, nullptr);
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
    // Past the intro, the level in play: its timer runs, its machine waits at the start. (A
    // machine driving would reach its task's cut-scenes at a pace set by the frame times, so
    // the runs would not draw the same things.)
    if (gw::gamemanager::instance())
        for (int i = 0; i < kIntroFrames; ++i) engine.tick(kFrame);

    gw::DesktopLoopSettings loop;
    loop.frameCap = 0.0;
    loop.maxFrames = kWarmUpFrames;
    gw::DesktopLoop warm(engine, *window, *renderer);
    shell->attach(warm);
    warm.run(loop);
    loop.maxFrames = frames;
    gw::DesktopLoop timed(engine, *window, *renderer);
    shell->attach(timed);
    // How often the shadow map had to be drawn again (the sun's view or a caster moved), and
    // how many casters that took (only the moving ones while the still ones' map is kept).
    int shadowMaps = 0, castersDrawn = 0;
    timed.afterRender = [paint = timed.afterRender, &renderer, &shadowMaps,
                         &castersDrawn](gw::Engine& e) {
        shadowMaps += renderer->stats().shadowMapsDrawn;
        castersDrawn += renderer->stats().shadowCastersDrawn;
        if (paint) paint(e);
    };
    const double cpu0 = cpuSeconds(), main0 = threadCpuSeconds();
    timed.run(loop);
    const double cpuPerFrame = (cpuSeconds() - cpu0) / static_cast<double>(frames);
    const double mainPerFrame = (threadCpuSeconds() - main0) / static_cast<double>(frames);

    // The last frame as drawn, for comparing the look of one build with another's.
    if (const char* shot = std::getenv("GW_BENCH_SCREENSHOT"); shot && *shot) {
        // As the loop draws a frame: the UI laid out first, the scene, the UI over it.
        shell->layOut(*renderer);
        renderer->render(engine, window->drawableWidth(), window->drawableHeight());
        shell->paint();
        if (!gw::savePng(shot, renderer->capture(), error))
            std::fprintf(stderr, "gw_bench_scene_render: %s\n", error.c_str());
    }
    const gw::FrameStats& t = timed.frameTimes();
    std::printf(
        "scene render: %s level %d at %dx%d: %zu frames: median %.2f ms, 99th percentile "
        "%.2f ms; processor time %.2f ms a frame, %.2f ms of it on the main thread (render scale "
        "%.2f, %d draws, %d shadow casters, %zu triangles, "
        "shadow map drawn in %d frames with %d casters, on %s)\n",
        name.c_str(), level, window->drawableWidth(), window->drawableHeight(), t.count(),
        t.median() * 1e3, t.percentile(0.99) * 1e3, cpuPerFrame * 1e3, mainPerFrame * 1e3,
        renderer->renderScale, renderer->stats().drawCalls, renderer->stats().shadowCasters,
        renderer->stats().triangles, shadowMaps, castersDrawn,
        reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    gw::PlayerPrefs::use(nullptr);
    return 0;
}
