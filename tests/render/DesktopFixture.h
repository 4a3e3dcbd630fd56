#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "engine/camera/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/Bitmap.h"
#include "engine/render/DesktopLoop.h"
#include "engine/render/DesktopShell.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gw::test {

constexpr int kScreenWidth = 640;
constexpr int kScreenHeight = 360;
constexpr double kFrame = 1.0 / 60.0;
const Color kBackground{0.2f, 0.3f, 0.5f, 1.f};

struct Rgb {
    int r, g, b;
    // Equal up to the rounding of 8-bit channels.
    bool operator==(const Rgb& o) const {
        return std::abs(r - o.r) <= 2 && std::abs(g - o.g) <= 2 && std::abs(b - o.b) <= 2;
    }
    int brightness() const { return r + g + b; }
};

inline std::ostream& operator<<(std::ostream& os, const Rgb& c) {
    return os << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

inline Rgb rgbOf(const Color& c) {
    auto channel = [](float v) { return static_cast<int>(v * 255.f + 0.5f); };
    return {channel(c.r), channel(c.g), channel(c.b)};
}

// One window for the suite; each test builds its own world with a camera clearing to the
// background colour, a canvas whose units are the window's pixels, and the desktop shell that
// paints the UI and the ad overlay and feeds the window's input to the game.
class DesktopTest : public testing::Test {
protected:
    static void SetUpTestSuite() {
        WindowSettings settings;
        settings.width = kScreenWidth;
        settings.height = kScreenHeight;
        settings.vsync = false;
        WindowFailure failure;
        std::string error;
        LogCapture quiet;  // the window's line about its OpenGL version
        window_ = Window::open(settings, failure, error);
        ASSERT_NE(window_, nullptr) << error;
        renderer_ = Renderer::create(error);
        ASSERT_NE(renderer_, nullptr) << error;
    }
    static void TearDownTestSuite() {
        renderer_.reset();  // while the window's context is still there
        window_.reset();
    }

    void SetUp() override {
        ASSERT_NE(renderer_, nullptr);
        syncScreenSize(engine_, *window_);
        std::string error;
        shell_ = DesktopShell::create(engine_, *window_, error);
        ASSERT_NE(shell_, nullptr) << error;
        auto* camera = engine_.createObject("Camera")->addComponent<Camera>();
        camera->clearFlags = CameraClear::SolidColor;
        camera->backgroundColor = kBackground;
        canvas_ = canvas("Canvas", 0);
    }
    void TearDown() override { shell_.reset(); }

    GameObject* canvas(const char* name, int sortOrder) {
        GameObject* o = createUiObject(engine_, name);
        auto* c = o->addComponent<Canvas>();
        c->referenceResolution = {static_cast<float>(kScreenWidth),
                                  static_cast<float>(kScreenHeight)};
        c->sortOrder = sortOrder;
        return o;
    }
    // An image whose lower-left corner is at x, y of its parent, w by h units.
    Image* image(const char* name, GameObject* parent, float x, float y, float w, float h,
                 const Color& color) {
        GameObject* o = createUiObject(engine_, name, parent ? parent : canvas_);
        auto* rt = o->getComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = rt->pivot = Vec2(0.f);
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        auto* i = o->addComponent<Image>();
        i->color = color;
        return i;
    }

    // Runs a frame, draws it with the UI and the overlay on top and reads it back.
    Bitmap frame() {
        engine_.tick(kFrame);
        renderer_->render(engine_, window_->drawableWidth(), window_->drawableHeight());
        shell_->paint();
        Bitmap shot = renderer_->capture();
        window_->swap();
        return shot;
    }
    // The pixel at a UI point (origin bottom-left, y up).
    static Rgb at(const Bitmap& shot, Vec2 p) {
        const int x = std::clamp(static_cast<int>(p.x), 0, shot.width - 1);
        const int y = std::clamp(shot.height - 1 - static_cast<int>(p.y), 0, shot.height - 1);
        const uint8_t* px = shot.pixel(x, y);
        return {px[0], px[1], px[2]};
    }
    // Pixels in a UI rectangle that pass `test`.
    template <class Test>
    static int count(const Bitmap& shot, const Rect& r, Test test) {
        int n = 0;
        for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
            for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
                n += test(at(shot, {x + 0.5f, y + 0.5f}));
        return n;
    }

    static inline std::unique_ptr<Window> window_;
    static inline std::unique_ptr<Renderer> renderer_;
    Engine engine_;
    std::unique_ptr<DesktopShell> shell_;
    GameObject* canvas_ = nullptr;
};

}  // namespace gw::test
