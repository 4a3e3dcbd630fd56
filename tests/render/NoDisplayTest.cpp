/*
 * Checks that opening a window fails with the no-display reason and message once the display
 * variables are gone, and puts the environment back when the test ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/Window.h"

namespace gw {
namespace {

// Clears an environment variable for the test's duration.
class Unset {
public:
    explicit Unset(const char* name) : name_(name) {
        // Copied before unsetenv, which may invalidate getenv's pointer; a variable that was not
        // set leaves saved_ empty, so the destructor leaves it unset.
        if (const char* v = std::getenv(name)) saved_ = v;
        unsetenv(name);
    }
    ~Unset() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

TEST(NoDisplayTest, OpeningAWindowWithoutADisplaySaysSoInOneLine) {
    Unset display("DISPLAY"), wayland("WAYLAND_DISPLAY"), driver("SDL_VIDEODRIVER");
    WindowFailure failure = WindowFailure::None;
    std::string error;
    EXPECT_EQ(Window::open(WindowSettings{}, failure, error), nullptr);
    EXPECT_EQ(failure, WindowFailure::NoDisplay);
    EXPECT_EQ(error, "no display (DISPLAY and WAYLAND_DISPLAY are not set)");
}

}  // namespace
}  // namespace gw
