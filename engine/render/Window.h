#pragma once

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace gw {

struct WindowSettings {
    std::string title = "Groundwork";
    int width = 1280;  // landscape, as the game is held
    int height = 720;
    bool vsync = true;
    bool fullscreen = false;
};

// Why a window could not be opened.
enum class WindowFailure {
    None,
    NoDisplay,  // nothing to show a window on: the caller runs headless instead
    NoOpenGL,   // a display, but no OpenGL 3.3 core context on it
};

// The desktop game's SDL window with its OpenGL 3.3 core context: resizable, F11 toggles
// full screen, vsync when the driver offers it.
class Window {
public:
    // The window, or null with `failure` and a one-line `error`.
    static std::unique_ptr<Window> open(const WindowSettings& settings, WindowFailure& failure,
                                        std::string& error);
    // "" when a display looks usable, else a one-line reason. Checked before SDL is started,
    // so that a machine with no display gets one clear line and no noise from the drivers.
    static std::string displayProblem();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Handles every pending event: closing, resizing, F11. Other events go to `onEvent`
    // (input handling hooks in there).
    void pollEvents();
    bool closeRequested() const { return closeRequested_; }
    void requestClose() { closeRequested_ = true; }

    // The size in pixels the renderer draws at (may differ from the window size on high-DPI).
    int drawableWidth() const { return drawableWidth_; }
    int drawableHeight() const { return drawableHeight_; }
    bool vsync() const { return vsync_; }
    bool fullscreen() const;
    void setFullscreen(bool on);
    // The size of the window when it is not full screen (the one it returns to, while it is).
    void setSize(int width, int height);
    void swap();

    SDL_Window* sdlWindow() const { return window_; }
    std::function<void(const SDL_Event&)> onEvent;

private:
    Window() = default;
    bool create(const WindowSettings& settings, WindowFailure& failure, std::string& error);
    void updateDrawableSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    bool closeRequested_ = false;
    bool vsync_ = false;
    int drawableWidth_ = 0;
    int drawableHeight_ = 0;
    int windowedWidth_ = 0;  // the size to return to when full screen ends
    int windowedHeight_ = 0;
};

}  // namespace gw
