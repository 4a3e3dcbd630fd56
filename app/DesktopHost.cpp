#include "app/DesktopHost.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include "engine/core/Log.h"
#include "engine/graphics/ImageFile.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/DesktopShell.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace gw {

DesktopHost::DesktopHost(const Options& options, Window& window, Renderer& renderer)
    : HeadlessHost(options), window_(window), renderer_(renderer) {}

DesktopHost::~DesktopHost() = default;

std::unique_ptr<DesktopHost> DesktopHost::create(const Options& options, Window& window,
                                                 Renderer& renderer, std::string& error) {
    std::unique_ptr<DesktopHost> host(new DesktopHost(options, window, renderer));
    host->shell_ = DesktopShell::create(host->engine(), window, error);
    if (!host->shell_) return nullptr;
    syncScreenSize(host->engine(), window);
    return host;
}

std::string DesktopHost::relaunch() {
    // The UI's drawing and the ad overlay belong to one engine.
    shell_.reset();
    const std::string booted = HeadlessHost::relaunch();
    std::string error;
    shell_ = DesktopShell::create(engine(), window_, error);
    settings_ = SettingsApplier(false);  // the new launch's settings, read anew
    if (!shell_) return "relaunch: cannot draw the UI: " + error;
    syncScreenSize(engine(), window_);
    return booted;
}

void DesktopHost::draw() {
    settings_.apply(engine(), window_, renderer_);
    renderer_.render(engine(), window_.drawableWidth(), window_.drawableHeight());
    shell_->paint();
}

void DesktopHost::step() {
    // Events keep the window alive (resizes take effect); the game's input comes from the
    // scenario alone.
    window_.pollEvents();
    syncScreenSize(engine(), window_);
    HeadlessHost::step();
    draw();
    window_.swap();
#ifdef __EMSCRIPTEN__
    // The page shows the frame, and stays responsive, only while the game yields to it; the
    // scenario carries on where it was (asyncify, app/web).
    emscripten_sleep(0);
#endif
}

std::string DesktopHost::screenshot(const std::string& file) {
    // Drawing reads the game without changing it, so the frame is drawn again to be read
    // before any swap.
    draw();
    std::string error;
    if (!savePng(file, renderer_.capture(), error)) return "screenshot: " + error;
    window_.swap();
    Log::info("screenshot: " + file);
    return "";
}

}  // namespace gw
