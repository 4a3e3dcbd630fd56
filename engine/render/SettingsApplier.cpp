/*
 * Runs once a frame and compares the settings' revision with the one last applied, so an unchanged
 * frame costs almost nothing. Changes flow both ways: a full-screen switch seen on the window is
 * written to the settings, and a new revision is pushed to the renderer and window.
 */
#include "engine/render/SettingsApplier.h"

#include "engine/core/Engine.h"
#include "engine/prefs/PlayerSettings.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"

namespace gw {

void SettingsApplier::apply(Engine& engine, Window& window, Renderer& renderer) {
    PlayerSettings& settings = engine.system<PlayerSettings>();
    // F11 changed the window: that is the player's full-screen setting from now on.
    if (applied_ != 0 && window.fullscreen() != fullscreen_ && settings.revision() == applied_) {
        settings.set("fullscreen", window.fullscreen() ? 1.f : 0.f);
        // Taking the revision after the write makes the check below return, as the window already
        // has this state.
        applied_ = settings.revision();
    }
    fullscreen_ = window.fullscreen();
    if (settings.revision() == applied_) return;
    const bool first = applied_ == 0;
    applied_ = settings.revision();
    renderer.renderScale = settings.renderScale();
    renderer.setShadows(static_cast<Renderer::Shadows>(settings.shadows()));
    if (!first || windowAtLaunch_) applyWindow(engine, window);
    // Read again because applyWindow may have switched it; a stale value would look like F11 next
    // frame.
    fullscreen_ = window.fullscreen();
}

void SettingsApplier::applyWindow(Engine& engine, Window& window) const {
    PlayerSettings& settings = engine.system<PlayerSettings>();
    if (settings.saved("window")) {
        const PlayerSettings::Size size = settings.windowSize();
        window.setSize(size.width, size.height);
    }
    if (settings.saved("fullscreen") || window.fullscreen())
        window.setFullscreen(settings.fullscreen());
    syncScreenSize(engine, window);
}

}  // namespace gw
