#pragma once

#include <memory>
#include <string>

#include "app/HeadlessHost.h"
#include "engine/render/SettingsApplier.h"

namespace gw {

class DesktopShell;
class Renderer;
class Window;

// A scenario played in the desktop window: the same frames of the virtual clock, pointers and
// keys as headless (so a scenario observes the same game), each frame drawn and shown as it is
// played, and screenshots of the window. The person watching does not play along: the
// window's input events are not fed to the game.
class DesktopHost final : public HeadlessHost {
public:
    // Null with `error` when the UI's drawing cannot be set up.
    static std::unique_ptr<DesktopHost> create(const Options& options, Window& window,
                                               Renderer& renderer, std::string& error);
    ~DesktopHost() override;

    void step() override;
    std::string relaunch() override;
    std::string screenshot(const std::string& file) override;

private:
    DesktopHost(const Options& options, Window& window, Renderer& renderer);
    void draw();

    Window& window_;
    Renderer& renderer_;
    std::unique_ptr<DesktopShell> shell_;
    // A scenario's window keeps its size until the scenario changes the settings.
    SettingsApplier settings_{false};
};

}  // namespace gw
