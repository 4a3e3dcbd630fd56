#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Window.h"

namespace gw {
namespace {

void pressKey(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    SDL_PushEvent(&e);
}

// Handles events until `done` holds or a second has passed: the X server answers a resize
// with events some time after the request.
template <class Done>
bool settle(Window& window, Done done) {
    for (int i = 0; i < 100 && !done(); ++i) {
        window.pollEvents();
        SDL_Delay(10);
    }
    return done();
}

TEST(WindowTest, F11TogglesFullScreenAndTheDrawableSizeFollows) {
    WindowSettings settings;
    settings.width = 640;
    settings.height = 360;
    WindowFailure failure;
    std::string error;
    LogCapture log;
    auto window = Window::open(settings, failure, error);
    ASSERT_NE(window, nullptr) << error;
    EXPECT_TRUE(log.contains(LogLevel::Info, "window: 640x360, OpenGL "));
    EXPECT_EQ(window->drawableWidth(), 640);
    EXPECT_EQ(window->drawableHeight(), 360);

    int keysSeen = 0;
    window->onEvent = [&keysSeen](const SDL_Event& e) { keysSeen += e.type == SDL_KEYDOWN; };
    pressKey(SDLK_F11);
    EXPECT_TRUE(settle(*window, [&] { return window->drawableWidth() == 1280; }));
    EXPECT_TRUE(window->fullscreen());
    EXPECT_EQ(window->drawableHeight(), 720);  // the virtual screen's size

    pressKey(SDLK_F11);
    EXPECT_TRUE(settle(*window, [&] { return window->drawableWidth() == 640; }));
    EXPECT_FALSE(window->fullscreen());
    EXPECT_EQ(window->drawableHeight(), 360);
    EXPECT_EQ(keysSeen, 0);  // the window keeps F11 for itself

    pressKey(SDLK_a);
    EXPECT_TRUE(settle(*window, [&] { return keysSeen == 1; }));  // others go on to input
}

}  // namespace
}  // namespace gw
