#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusScope.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"

namespace gw::test {
namespace {

// A panel of three buttons in a row and one below the middle, a slider under them, and a back
// button; a second panel (hidden at first) that covers the screen with two buttons.
class FocusTest : public UiFixture {
protected:
    FocusTest() {
        panel = box("panel", canvas, 0, 0, 1920, 1080);
        for (const char* name : {"left", "middle", "right"}) {
            const float x = name == std::string("left")     ? 400.f
                            : name == std::string("middle") ? 800.f
                                                            : 1200.f;
            button(name, panel, x, 700);
        }
        button("below", panel, 800, 450);
        slider = imageBox("slider", panel, 700, 300, 500, 50)->addComponent<Slider>();
        button("back", panel, 100, 100);
        auto* scope = panel->addComponent<FocusScope>();
        scope->first = engine.findByPath("/Canvas/panel/middle");
        scope->cancel = engine.findByPath("/Canvas/panel/back");

        dialog = imageBox("dialog", canvas, 0, 0, 1920, 1080);
        button("yes", dialog, 600, 500);
        button("no", dialog, 1000, 500);
        dialog->addComponent<FocusScope>();
        dialog->setActive(false);
        engine.tick(kFrame);
    }
    void button(const char* name, GameObject* parent, float x, float y) {
        GameObject* b = imageBox(name, parent, x, y, 200, 100);
        b->addComponent<Button>()->onClick.add([this, name] { clicks.push_back(name); });
    }
    void press(const char* key) {
        ui().key(key, true);
        engine.tick(kFrame);
        ui().key(key, false);
        engine.tick(kFrame);
    }
    std::string focusedName() {
        GameObject* f = ui().focused();
        return f ? f->name() : "(none)";
    }

    GameObject* panel = nullptr;
    GameObject* dialog = nullptr;
    Slider* slider = nullptr;
    std::vector<std::string> clicks;
};

TEST_F(FocusTest, TheArrowsMoveTheFocusToTheNearestControlThatWay) {
    EXPECT_EQ(focusedName(), "middle");  // the panel's first
    struct Step {
        const char* key;
        const char* focused;
    };
    const Step steps[] = {
        {"right", "right"},
        {"right", "right"},  // nothing further right
        {"down", "below"},
        {"pad dpup", "middle"},
        {"left", "left"},
        {"pad lstick down", "below"},  // nothing in line below: the nearest there
        {"down", "slider"},
        {"down", "back"},
        {"up", "slider"},
    };
    for (const Step& s : steps) {
        press(s.key);
        EXPECT_EQ(focusedName(), s.focused) << "after " << s.key;
    }
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FocusTest, EnterPressesTheFocusedControlLikeAFingerAndEscapePressesTheWayBack) {
    ui().key("return", true);
    engine.tick(kFrame);
    EXPECT_TRUE(engine.findByPath("/Canvas/panel/middle")->getComponent<Button>()->isPressed());
    EXPECT_TRUE(clicks.empty());  // a click comes with the release, as a finger's does
    ui().key("return", false);
    engine.tick(kFrame);
    press("pad a");
    press("escape");
    press("pad b");
    EXPECT_EQ(clicks, (std::vector<std::string>{"middle", "middle", "back", "back"}));
}

TEST_F(FocusTest, LeftAndRightMoveAFocusedSlider) {
    press("down");
    press("down");
    ASSERT_EQ(focusedName(), "slider");
    press("right");
    press("right");
    press("left");
    EXPECT_NEAR(slider->value(), 0.1f, 1e-5f);
    press("return");  // a press on its middle would set it to half
    EXPECT_NEAR(slider->value(), 0.1f, 1e-5f);
}

TEST_F(FocusTest, APanelShownOnTopTakesTheFocusAndGivesItBackWhenItCloses) {
    press("right");
    dialog->setActive(true);
    engine.tick(kFrame);
    EXPECT_EQ(focusedName(), "yes");  // no first: the top-left control
    press("right");
    press("return");
    EXPECT_EQ(clicks, (std::vector<std::string>{"no"}));
    press("escape");  // the dialog has no way back: Escape goes to the key bindings
    EXPECT_EQ(clicks, (std::vector<std::string>{"no"}));
    dialog->setActive(false);
    engine.tick(kFrame);
    EXPECT_EQ(focusedName(), "right");  // where it was
}

TEST_F(FocusTest, APointerPressMovesTheFocusAndHidesItsFrameUntilAKeyIsUsed) {
    EXPECT_TRUE(ui().focusShown());
    tap(*engine.findByPath("/Canvas/panel/left"));
    EXPECT_EQ(focusedName(), "left");
    EXPECT_FALSE(ui().focusShown());
    press("right");
    EXPECT_TRUE(ui().focusShown());
    EXPECT_EQ(focusedName(), "middle");
}

TEST_F(FocusTest, NavigationKeysPressNoKeyBindingsWhileAPanelHasTheFocus) {
    GameObject* pedal = imageBox("pedal", canvas, 1700, 50, 100, 100);
    pedal->addComponent<Button>()->onClick.add([this] { clicks.push_back("pedal"); });
    pedal->addComponent<KeyBinding>()->keys = {"up", "space"};
    engine.tick(kFrame);
    press("up");  // the panel takes it
    press("space");
    EXPECT_EQ(clicks, (std::vector<std::string>{"pedal"}));
    panel->setActive(false);
    engine.tick(kFrame);
    EXPECT_EQ(ui().focused(), nullptr);
    press("up");  // no panel: the key bindings have it
    EXPECT_EQ(clicks, (std::vector<std::string>{"pedal", "pedal"}));
}

TEST_F(FocusTest, ACapturedInputGoesToTheCaptureAloneWithItsRelease) {
    std::string captured;
    ui().captureNextInput([&captured](const std::string& in) { captured = in; });
    press("return");
    EXPECT_EQ(captured, "return");
    EXPECT_TRUE(clicks.empty());
    press("return");
    EXPECT_EQ(clicks, (std::vector<std::string>{"middle"}));
}

}  // namespace
}  // namespace gw::test
