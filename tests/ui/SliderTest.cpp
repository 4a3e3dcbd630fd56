/*
 * Checks how a slider clamps, rounds and notifies, how it places its fill and handle, and how it
 * answers the pointer. gtest builds a new fixture per test, so each starts with a fresh slider
 * whose callback appends to one list; comparing that list shows which changes were announced and
 * in what order. Pointer tests hand over events and tick the engine before reading the value.
 */
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Slider.h"

namespace gw::test {
namespace {

class SliderTest : public UiFixture {
protected:
    SliderTest() {
        sliderObject = box("slider", canvas, 100, 100, 400, 40);
        sliderObject->addComponent<Image>();
        slider = sliderObject->addComponent<Slider>();
        slider->onValueChanged.add([this](float v) { heard.push_back(v); });
    }

    GameObject* sliderObject = nullptr;
    Slider* slider = nullptr;
    std::vector<float> heard;
};

TEST_F(SliderTest, ValueStaysInsideTheRangeAndRoundsToWholeNumbers) {
    struct Case {
        float min, max;
        bool whole;
        float set;
        float value;
    };
    const Case cases[] = {
        {0, 1, false, 0.25f, 0.25f}, {0, 1, false, 1.5f, 1.f}, {0, 1, false, -2.f, 0.f},
        {0, 10, true, 3.4f, 3.f},    {0, 10, true, 3.6f, 4.f}, {0, 10, true, 12.f, 10.f},
        {-5, 5, false, -7.f, -5.f},
    };
    for (const Case& c : cases) {
        // Zero lies inside every range in the table, so moving the limits one at a time never
        // shifts the value before the row sets its own.
        slider->setValueWithoutNotify(0.f);
        slider->setMinValue(c.min);
        slider->setMaxValue(c.max);
        slider->setWholeNumbers(c.whole);
        slider->setValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.value)
            << "set " << c.set << " in " << c.min << ".." << c.max;
    }
}

TEST_F(SliderTest, NotifiesOnlyWhenTheValueReallyChanges) {
    slider->setValue(0.5f);
    slider->setValue(0.5f);  // unchanged: silent
    slider->setValue(2.f);   // clamps to 1: a change
    slider->setValue(3.f);   // clamps to 1 again: silent
    // Moves the value from 1 to 0.2 unheard. The next call must compare with this stored value,
    // not with the last one announced, or the list would gain a third entry.
    slider->setValueWithoutNotify(0.2f);
    slider->setValue(0.2f);  // already there: silent
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);
}

TEST_F(SliderTest, SettingTheValueFromItsOwnNotificationNotifiesOnceMoreAtMostAndEnds) {
    struct Case {
        const char* what;
        float first;  // value the code sets
        float listenerWrites;
        std::vector<float> heard;
    };
    // The listener writes a fixed value back each time it hears one, as a settings screen
    // that resets a first-run volume to full does.
    const Case cases[] = {
        {"writes back what it heard", 1.f, 1.f, {1.f}},
        {"writes a different value once", 0.3f, 1.f, {0.3f, 1.f}},
        {"writes a value that clamps to what it heard", 1.f, 7.f, {1.f}},
    };
    for (const Case& c : cases) {
        // A slider per row, because a listener added in one row would otherwise still write its
        // value in the next.
        Slider* s = box(c.what, canvas, 0, 0, 10, 10)->addComponent<Slider>();
        std::vector<float> got;
        int depth = 0, deepest = 0;
        s->onValueChanged.add([&, s](float v) {
            got.push_back(v);
            deepest = std::max(deepest, ++depth);
            // For 0.3 then 1, the nested call announces 1, the listener writes 1 again, and that
            // unchanged write ends the chain.
            s->setValue(c.listenerWrites);
            --depth;
        });
        s->setValue(c.first);
        EXPECT_EQ(got, c.heard) << c.what;
        EXPECT_EQ(deepest, int(c.heard.size())) << c.what;
        EXPECT_FLOAT_EQ(s->value(), c.heard.back()) << c.what;
    }
}

TEST_F(SliderTest, NarrowingTheRangeMovesTheValueInsideAndNotifies) {
    slider->setMaxValue(10.f);
    slider->setValue(8.f);
    heard.clear();
    slider->setMaxValue(5.f);
    slider->setMaxValue(6.f);  // 5 is still inside: silent
    EXPECT_EQ(heard, (std::vector<float>{5.f}));
}

TEST_F(SliderTest, ValueFromAFileOutsideTheRangeIsBroughtInSilentlyWhenEnabled) {
    GameObject* o = box("loaded", canvas, 0, 0, 10, 10);
    // Must come before the slider is added, so that it is not enabled until the field has been
    // written.
    o->setActive(false);
    auto* s = o->addComponent<Slider>();
    int notified = 0;
    s->onValueChanged.add([&](float) { notified++; });
    // What a scene file's fields do: write the members as declared.
    struct SetValue : Fields {
        void visit(const FieldInfo& f) override {
            // Writes through the raw pointer, so setValue neither clamps nor announces the 4.
            if (std::string(f.name) == "value") *static_cast<float*>(f.ptr) = 4.f;
        }
    } setter;
    s->fields(setter);
    o->setActive(true);
    EXPECT_FLOAT_EQ(s->value(), 1.f);
    // Setting 1 again stays silent because enabling already changed the stored 4 to 1.
    s->setValue(1.f);
    EXPECT_EQ(notified, 0);
}

TEST_F(SliderTest, FillAndHandleAnchorsFollowTheNormalisedValue) {
    GameObject* area = box("area", sliderObject, 0, 0, 400, 40);
    GameObject* fill = box("fill", area, 0, 0, 0, 0);
    GameObject* handle = box("handle", area, 0, 0, 20, 20);
    slider->fillRect = fill;
    slider->handleRect = handle;
    slider->setMaxValue(4.f);
    slider->setValue(3.f);
    const auto* fillRt = fill->getComponent<RectTransform>();
    const auto* handleRt = handle->getComponent<RectTransform>();
    // 3 in 0..4 is 0.75. The fill stretches from 0 to there, while both handle anchors meet there,
    // so the handle moves without changing width.
    EXPECT_FLOAT_EQ(fillRt->anchorMin.x, 0.f);
    EXPECT_FLOAT_EQ(fillRt->anchorMax.x, 0.75f);
    EXPECT_FLOAT_EQ(handleRt->anchorMin.x, 0.75f);
    EXPECT_FLOAT_EQ(handleRt->anchorMax.x, 0.75f);
}

TEST_F(SliderTest, PressingAndDraggingSetTheValueFromThePointer) {
    // The slider spans x 100..500 on screen.
    ui().pointerDown(0, 200, 120);
    engine.tick(kFrame);
    EXPECT_FLOAT_EQ(slider->value(), 0.25f);
    ui().pointerMove(0, 400, 300);  // off the slider vertically: dragging goes on
    engine.tick(kFrame);
    EXPECT_FLOAT_EQ(slider->value(), 0.75f);
    // 900 lies past the right end, so it gives 1. All three events precede a single tick: the drag
    // must count despite the release, and the hover at 100 must not pull the value to 0.
    ui().pointerMove(0, 900, 120);
    ui().pointerUp(0);
    ui().pointerMove(0, 100, 120);  // no longer pressed: a hover moves nothing
    engine.tick(kFrame);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    EXPECT_EQ(heard, (std::vector<float>{0.25f, 0.75f, 1.f}));
}

TEST_F(SliderTest, SliderThatIsNotInteractableIgnoresThePointer) {
    slider->interactable = false;
    ui().pointerDown(0, 200, 120);
    ui().pointerMove(0, 400, 120);
    ui().pointerUp(0);
    engine.tick(kFrame);
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace gw::test
