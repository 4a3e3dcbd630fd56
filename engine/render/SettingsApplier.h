#pragma once

#include <cstdint>

namespace gw {

class Engine;
class Renderer;
class Window;

// Gives the window and the renderer the player's settings (engine/prefs/PlayerSettings.h) at
// the first frame and whenever they change: shadows, render scale, window size, full screen.
// The window keeps the size it was opened at until the player changes it, when `windowAtLaunch`
// is off (a size named on the command line, a test's window). Full screen changed by F11 is
// saved as the player's setting.
class SettingsApplier {
public:
    explicit SettingsApplier(bool windowAtLaunch) : windowAtLaunch_(windowAtLaunch) {}

    void apply(Engine& engine, Window& window, Renderer& renderer);

private:
    void applyWindow(Engine& engine, Window& window) const;

    bool windowAtLaunch_;
    uint64_t applied_ = 0;
    bool fullscreen_ = false;  // the window's, as last seen
};

}  // namespace gw
