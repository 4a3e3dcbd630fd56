#pragma once

#include <memory>
#include <string>

#include "engine/render/AdOverlay.h"
#include "engine/render/DesktopInput.h"
#include "engine/render/TextCache.h"
#include "engine/render/UiPainter.h"
#include "engine/render/UiRenderer.h"

namespace gw {

class DesktopLoop;
class Renderer;
class Engine;
class Window;

// What the desktop window adds to the engine's frame: the game's UI and then the ad overlay
// painted over the 3D picture, and the window's events fed to the game's input (the overlay
// first). Needs the window's context current for its whole life.
class DesktopShell {
public:
    // Null with the reason in `error` (the UI's shader does not build).
    static std::unique_ptr<DesktopShell> create(Engine& engine, Window& window, std::string& error);
    ~DesktopShell();
    DesktopShell(const DesktopShell&) = delete;
    DesktopShell& operator=(const DesktopShell&) = delete;

    // Takes the window's events, and paints after each frame the loop draws.
    void attach(DesktopLoop& loop);
    // Lays the UI out before the scene is drawn, and tells `renderer` what it covers
    // opaquely, which the scene then leaves unshaded.
    void layOut(Renderer& renderer);
    // Paints the UI (laid out now if layOut was not called since the last paint) and the
    // overlay over the window's framebuffer.
    void paint();

    UiRenderer& ui() { return *ui_; }
    AdOverlay& overlay() { return *overlay_; }
    DesktopInput& input() { return *input_; }

private:
    DesktopShell(Engine& engine, Window& window) : engine_(engine), window_(window) {}

    Engine& engine_;
    Window& window_;
    std::unique_ptr<UiPainter> painter_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<UiRenderer> ui_;
    std::unique_ptr<AdOverlay> overlay_;
    std::unique_ptr<DesktopInput> input_;
    bool laidOut_ = false;
};

}  // namespace gw
