#include "engine/render/Window.h"

#include <SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"
#include "engine/render/Gl.h"

namespace gw {

namespace {

bool envSet(const char* name) {
    const char* v = std::getenv(name);
    return v != nullptr && v[0] != '\0';
}

// SDL falls back to drivers that show nothing when there is no display; unless someone asked
// for one by name, that counts as no display.
bool invisibleDriver(const char* driver) {
    return driver != nullptr && !envSet("SDL_VIDEODRIVER") &&
           (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
}

// Only the display system the environment names is tried, so an unreachable one reads as no
// display instead of a fall back to an invisible driver with messages from the others. A video
// driver named in SDL_VIDEODRIVER still wins.
void preferNamedDisplay() {
    const bool x11 = envSet("DISPLAY"), wayland = envSet("WAYLAND_DISPLAY");
    if (x11 != wayland)
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, x11 ? "x11" : "wayland", SDL_HINT_DEFAULT);
}

// What SDL tried to reach, for the message when it fails.
std::string displayName() {
    if (envSet("SDL_VIDEODRIVER"))
        return std::string("SDL_VIDEODRIVER=") + std::getenv("SDL_VIDEODRIVER");
    if (envSet("DISPLAY")) return std::string("DISPLAY=") + std::getenv("DISPLAY");
    return std::string("WAYLAND_DISPLAY=") + std::getenv("WAYLAND_DISPLAY");
}

void requestCoreContext() {
#ifdef __EMSCRIPTEN__
    // WebGL 2, which SDL offers as OpenGL ES 3.0.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
#else
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
#endif
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
}

}  // namespace

namespace {

// Starts SDL's video for a visible display, or says why there is none.
bool startVideo(std::string& error) {
    if (error = Window::displayProblem(); !error.empty()) return false;
#ifdef __EMSCRIPTEN__
    // SDL_Delay must not pause the page's frame: only a scenario's frames are built to.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
#endif
    preferNamedDisplay();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = "no display (" + displayName() + ": " + SDL_GetError() + ")";
        return false;
    }
    if (const char* driver = SDL_GetCurrentVideoDriver(); invisibleDriver(driver)) {
        error = std::string("no display (only SDL's ") + driver + " video driver is available)";
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Window> Window::open(const WindowSettings& settings, WindowFailure& failure,
                                     std::string& error) {
    failure = WindowFailure::NoDisplay;
    if (!startVideo(error)) return nullptr;
    std::unique_ptr<Window> w(new Window());  // from here its destructor stops the video again
    if (!w->create(settings, failure, error)) return nullptr;
    failure = WindowFailure::None;
    error.clear();
    Log::info(std::string("window: ") + std::to_string(w->drawableWidth_) + "x" +
              std::to_string(w->drawableHeight_) + ", OpenGL " +
              reinterpret_cast<const char*>(glGetString(GL_VERSION)) + " on " +
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)) +
              (w->vsync_ ? ", vsync" : ", no vsync"));
    return w;
}

bool Window::create(const WindowSettings& settings, WindowFailure& failure, std::string& error) {
    requestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window_) {
        error = std::string("no window (") + SDL_GetError() + ")";
        return false;
    }
    failure = WindowFailure::NoOpenGL;
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
#ifdef __EMSCRIPTEN__
        error = std::string("no WebGL 2 context (") + SDL_GetError() + ")";
#else
        error = std::string("no OpenGL 3.3 core context (") + SDL_GetError() + ")";
#endif
        return false;
    }
#ifdef __EMSCRIPTEN__
    // The browser shows a frame at its own refresh; the page's animation frames pace the loop.
    vsync_ = true;
#else
    // Adaptive vsync first (a late frame tears rather than waits a whole refresh), then plain.
    vsync_ = settings.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!vsync_) SDL_GL_SetSwapInterval(0);
#endif
    windowedWidth_ = settings.width;
    windowedHeight_ = settings.height;
    updateDrawableSize();
    return true;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::pollEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) {
            closeRequested_ = true;
        } else if (e.type == SDL_WINDOWEVENT && (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
                                                 e.window.event == SDL_WINDOWEVENT_RESIZED)) {
            updateDrawableSize();
        } else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && !e.key.repeat) {
            setFullscreen(!fullscreen());
            continue;
        }
        if (onEvent) onEvent(e);
    }
}

bool Window::fullscreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void Window::setFullscreen(bool on) {
    if (on == fullscreen()) return;
    if (on) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::warning(std::string("window: cannot change full screen: ") + SDL_GetError());
    // Without a window manager nobody restores the old size; ask for it ourselves.
    if (!on) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    updateDrawableSize();
}

void Window::setSize(int width, int height) {
    windowedWidth_ = width;
    windowedHeight_ = height;
    if (fullscreen()) return;
    SDL_SetWindowSize(window_, width, height);
    updateDrawableSize();
}

void Window::swap() {
    SDL_GL_SwapWindow(window_);
}

void Window::updateDrawableSize() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
}

}  // namespace gw
