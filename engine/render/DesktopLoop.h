#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/render/FrameStats.h"
#include "engine/render/SettingsApplier.h"

namespace gw {

class Engine;
class Renderer;
class Window;

struct DesktopLoopSettings {
    std::string screenshotFile;    // "" = none; else written once, then the loop quits
    double screenshotAfter = 0.0;  // seconds of real time before the screenshot
    int64_t maxFrames = -1;        // stop after this many frames; -1 = until closed or quit
    // A stall (window dragged, machine busy) counts as this much time at most, so the game
    // does not leap ahead; the engine's fixed steps still catch up within their own limit.
    double maxDeltaTime = 0.25;
    // Frames per second when the display gives no vsync; 0 = as fast as possible.
    double frameCap = 60.0;
    // The player's saved window size and full screen take the window from the first frame on
    // (the game's own window, not one the command line or a test sized).
    bool savedWindow = false;
};

// The cameras and the UI lay out for the window's drawable size; set whenever it changes.
void syncScreenSize(Engine& engine, const Window& window);

// The desktop frame loop: events, one engine frame on real time (the engine runs the fixed
// physics steps inside it), drawing through the scene's cameras, the swap.
class DesktopLoop {
public:
    DesktopLoop(Engine& engine, Window& window, Renderer& renderer);

    // Runs until the window closes, the game quits or a limit is reached. The exit status:
    // 0, or 1 when the screenshot could not be written.
    int run(const DesktopLoopSettings& settings);
    // One frame, for a platform whose own loop calls the game back (a browser's animation
    // frames): `realSeconds` since the last call, capped as run() caps it, then the swap.
    // False once the window closed or the game quit.
    bool step(double realSeconds, const DesktopLoopSettings& settings = {});
    // Time from the start of one frame to the start of the next, for every frame run.
    const FrameStats& frameTimes() const { return frameTimes_; }
    // Called after the engine's frame and before the scene is drawn (overlays are laid out
    // here, and tell the renderer what they will cover).
    std::function<void(Engine&, Renderer&)> beforeRender;
    // Called after the scene is drawn and before the swap (overlays draw here).
    std::function<void(Engine&)> afterRender;

private:
    void frame(double realSeconds);
    bool screenshotDue(const DesktopLoopSettings& settings) const;
    bool writeScreenshot(const std::string& file);

    Engine& engine_;
    Window& window_;
    Renderer& renderer_;
    FrameStats frameTimes_;
    SettingsApplier settings_{false};
};

}  // namespace gw
