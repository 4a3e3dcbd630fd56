/*
 * Builds the window's 2D drawing and input, then hooks them into the frame loop. Window events go
 * to the input, the UI is laid out before the scene is drawn, and UI and overlay are painted after
 * it. The painter and the text cache are shared by UI and overlay.
 */
#include "engine/render/DesktopShell.h"

#include "engine/render/DesktopLoop.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace gw {

std::unique_ptr<DesktopShell> DesktopShell::create(Engine& engine, Window& window,
                                                   std::string& error) {
    std::unique_ptr<DesktopShell> s(new DesktopShell(engine, window));
    s->painter_ = UiPainter::create(error);
    if (!s->painter_) return nullptr;
    s->texts_ = std::make_unique<TextCache>();
    s->ui_ = std::make_unique<UiRenderer>(*s->painter_, *s->texts_);
    s->overlay_ = std::make_unique<AdOverlay>(engine, *s->painter_, *s->texts_);
    s->input_ = std::make_unique<DesktopInput>(engine, window, s->overlay_.get());
    return s;
}

DesktopShell::~DesktopShell() {
    // The handler holds a pointer to this shell, so the window must not keep it.
    window_.onEvent = nullptr;
}

void DesktopShell::attach(DesktopLoop& loop) {
    window_.onEvent = [this](const SDL_Event& e) { input_->handle(e); };
    loop.beforeRender = [this](Engine&, Renderer& renderer) { layOut(renderer); };
    loop.afterRender = [this](Engine&) { paint(); };
}

void DesktopShell::layOut(Renderer& renderer) {
    ui_->layOut(engine_, window_.drawableWidth(), window_.drawableHeight());
    laidOut_ = true;
    renderer.coverNextFrame(ui_->covered());
}

void DesktopShell::paint() {
    const int w = window_.drawableWidth(), h = window_.drawableHeight();
    if (!laidOut_) ui_->layOut(engine_, w, h);
    // Each layout serves one paint; a later paint without a new layOut lays out again.
    laidOut_ = false;
    ui_->paint();
    overlay_->draw(w, h);
    texts_->endFrame();
}

}  // namespace gw
