#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiInput.h"

namespace gw::test {

constexpr double kFrame = 1.0 / 60.0;

// A world with one canvas whose reference resolution equals the screen, so one canvas unit is
// one pixel and expected rectangles read directly.
struct UiWorld {
    UiWorld() {
        ui().setScreenSize(1920, 1080);
        canvas = createUiObject(engine, "Canvas");
        canvas->addComponent<Canvas>();
    }

    UiInput& ui() { return engine.system<UiInput>(); }

    // A rectangle anchored at the lower-left corner of its parent: x, y is its lower-left
    // corner and w, h its size, in the parent's units.
    GameObject* box(const std::string& name, GameObject* parent, float x, float y, float w,
                    float h) {
        GameObject* o = createUiObject(engine, name, parent ? parent : canvas);
        auto* rt = o->getComponent<RectTransform>();
        rt->anchorMin = rt->anchorMax = Vec2(0.f);
        rt->pivot = Vec2(0.f);
        rt->anchoredPosition = {x, y};
        rt->sizeDelta = {w, h};
        return o;
    }
    // A box with an image that catches pointers.
    GameObject* imageBox(const std::string& name, GameObject* parent, float x, float y, float w,
                         float h) {
        GameObject* o = box(name, parent, x, y, w, h);
        o->addComponent<Image>();
        return o;
    }

    // Presses and releases at the object's centre, then runs the frame that applies it.
    void tap(const GameObject& target, int pointer = 0) {
        const Vec2 c = UiInput::screenCenterOf(target);
        ui().pointerDown(pointer, c.x, c.y);
        ui().pointerUp(pointer);
        engine.tick(kFrame);
    }

    Engine engine;
    GameObject* canvas = nullptr;
};

class UiFixture : public ::testing::Test, public UiWorld {};

inline void expectRectNear(const Rect& actual, const Rect& expected, const std::string& what) {
    constexpr float kTol = 1e-3f;
    EXPECT_NEAR(actual.x, expected.x, kTol) << what;
    EXPECT_NEAR(actual.y, expected.y, kTol) << what;
    EXPECT_NEAR(actual.width, expected.width, kTol) << what;
    EXPECT_NEAR(actual.height, expected.height, kTol) << what;
}

}  // namespace gw::test
