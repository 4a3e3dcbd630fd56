/*
 * Checks how named actions tie keys and gamepad inputs to controls, and how remapping, saving,
 * conflicts and on-screen hints follow from that. Keys fed to the UI reach a KeyBinding, which
 * finds its inputs by action name in InputActions and then presses a button or moves a slider.
 * Remapped inputs go through the PlayerPrefs store, so the store has to be in place before
 * useDefaults reads the saved choices. The last test uses the engine's own table of actions
 * instead of the small one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/BindingsText.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputActions.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace gw::test {
namespace {

// A small table of actions in place of the build's config.
std::vector<InputAction> actionTable() {
    // Each row gives name, label, key, gamepad input, fixed extra inputs and mode. Only the key
    // and the gamepad input can be remapped. An empty mode means the action can be wanted
    // alongside those of any mode.
    return {{"drive", "DRIVE", "w", "pad rt", {"up", "pad dpup"}, ""},
            {"tool1less", "TOOL 1 -", "q", "pad lb", {}, "construction"},
            {"tool1more", "TOOL 1 +", "e", "pad rb", {}, "construction"},
            {"respawn", "RESPAWN", "r", "pad y", {}, "racing"}};
}

// A pedal on "drive" and a tool's slider on tool1less / tool1more, over a fresh settings store.
class InputActionsTest : public UiFixture {
protected:
    InputActionsTest() : prefs(Prefs::inMemory()) {
        // Comes before useDefaults, which looks up saved inputs in the current store.
        PlayerPrefs::use(&prefs);
        actions().useDefaults(actionTable());
        pedal = imageBox("pedal", canvas, 1500, 100, 300, 300);
        pedal->addComponent<Button>();
        pedal->addComponent<KeyBinding>()->action = "drive";
        sliderObject = imageBox("slider", canvas, 200, 600, 600, 60);
        slider = sliderObject->addComponent<Slider>();
        auto* b = sliderObject->addComponent<KeyBinding>();
        b->action = "tool1more";
        // Together with the action above this makes a two-way control: tool1more raises the value
        // and tool1less lowers it.
        b->lowerAction = "tool1less";
        b->speed = 0.5f;
        engine.tick(kFrame);
    }
    // The body runs before the members are destroyed, so PlayerPrefs lets go of the store while it
    // still exists.
    ~InputActionsTest() override { PlayerPrefs::use(nullptr); }

    InputActions& actions() { return engine.system<InputActions>(); }
    bool pedalHeld() { return pedal->getComponent<Button>()->isPressed(); }
    void key(const char* name, bool down, int frames = 1) {
        ui().key(name, down);
        for (int i = 0; i < frames; ++i) engine.tick(kFrame);
    }
    // Holds a key for `seconds` of frames, then lets it go.
    void hold(const char* name, double seconds) {
        // Adding a half rounds to the nearest frame, where a plain cast could lose one to
        // floating-point error: 0.1 s gives 6.5, cut to 6 frames.
        key(name, true, static_cast<int>(seconds / kFrame + 0.5));
        key(name, false);
    }

    Prefs prefs;
    GameObject* pedal = nullptr;
    GameObject* sliderObject = nullptr;
    Slider* slider = nullptr;
};

TEST_F(InputActionsTest, EveryInputOfAnActionPressesItsControl) {
    // The capital W stands for the same key as w; the last two are the fixed inputs.
    for (const char* input : {"w", "W", "up", "pad rt", "pad dpup"}) {
        key(input, true);
        EXPECT_TRUE(pedalHeld()) << input;
        key(input, false);
        EXPECT_FALSE(pedalHeld()) << input;
    }
    key("pad lt", true);  // another action's, or none
    EXPECT_FALSE(pedalHeld());
}

TEST_F(InputActionsTest, ARemappedKeyPressesTheControlAndIsKeptForTheNextLaunch) {
    EXPECT_EQ(actions().bind("drive", InputActions::Slot::Key, "I"), "");
    key("w", true);
    EXPECT_FALSE(pedalHeld());  // the old key is free again
    key("w", false);
    key("i", true);
    EXPECT_TRUE(pedalHeld());
    key("up", true);  // the fixed inputs still work beside it
    key("i", false);
    // The control stays pressed while at least one of its inputs is down, so letting go of i is
    // not enough.
    EXPECT_TRUE(pedalHeld());
    key("up", false);
    EXPECT_EQ(PlayerPrefs::GetString("controls.drive.key"), "i");

    // The second engine shares nothing with the first but the PlayerPrefs store, so the new key
    // can only have come from there.
    Engine next;  // a new launch reads the saved choice
    next.system<InputActions>().useDefaults(actionTable());
    EXPECT_EQ(next.system<InputActions>().find("drive")->key, "i");
    EXPECT_EQ(next.system<InputActions>().find("drive")->pad, "pad rt");
}

TEST_F(InputActionsTest, BindingRefusesWhatTheSlotCannotHoldAndResetRestoresTheDefaults) {
    // A refused bind returns a message and leaves the action as it was; the reasons here are a
    // gamepad input in the key slot, a key in the gamepad slot and an unknown action.
    EXPECT_NE(actions().bind("drive", InputActions::Slot::Key, "pad a"), "");
    EXPECT_NE(actions().bind("drive", InputActions::Slot::Pad, "k"), "");
    EXPECT_NE(actions().bind("fly", InputActions::Slot::Key, "k"), "");
    EXPECT_EQ(actions().find("drive")->key, "w");

    ASSERT_EQ(actions().bind("drive", InputActions::Slot::Pad, "pad y"), "");
    actions().resetToDefaults();
    EXPECT_EQ(actions().find("drive")->pad, "pad rt");
    // A reset writes the defaults to the store as well, so the next launch does not bring back the
    // old choice.
    EXPECT_EQ(PlayerPrefs::GetString("controls.drive.pad"), "pad rt");
}

TEST_F(InputActionsTest, ASavedInputOfTheWrongKindIsReportedAndTheDefaultStays) {
    PlayerPrefs::SetString("controls.drive.key", "pad a");
    PlayerPrefs::SetString("controls.tool1less.pad", "banana");
    // The capture starts before useDefaults, because that call is what reads the saved values and
    // logs the errors.
    LogCapture log;
    Engine next;
    next.system<InputActions>().useDefaults(actionTable());
    EXPECT_EQ(next.system<InputActions>().find("drive")->key, "w");
    EXPECT_EQ(next.system<InputActions>().find("tool1less")->pad, "pad lb");
    EXPECT_TRUE(log.contains(LogLevel::Error, "the saved controls.drive.key 'pad a' is not a key"));
    EXPECT_TRUE(
        log.contains(LogLevel::Error, "controls.tool1less.pad 'banana' is not a gamepad input"));
}

TEST_F(InputActionsTest, ConflictsNameEveryActionSharingAnInput) {
    EXPECT_TRUE(actions().conflicts().empty());
    // Binding to an input already in use succeeds; sharing is only reported by conflicts(). Here
    // the clash is with a fixed input of drive, so those count too.
    ASSERT_EQ(actions().bind("tool1more", InputActions::Slot::Key, "up"), "");
    const auto conflicts = actions().conflicts();
    ASSERT_EQ(conflicts.size(), 1u);
    EXPECT_EQ(conflicts[0].input, "up");
    EXPECT_EQ(conflicts[0].actions, (std::vector<std::string>{"drive", "tool1more"}));
    EXPECT_EQ(actions().conflictsOf("drive"), (std::vector<std::string>{"tool1more"}));
    EXPECT_TRUE(actions().conflictsOf("tool1less").empty());
    // Actions of different modes are never wanted at once: sharing a key is no conflict.
    ASSERT_EQ(actions().bind("tool1less", InputActions::Slot::Key, "r"), "");
    EXPECT_TRUE(actions().conflictsOf("respawn").empty());
    ASSERT_EQ(actions().bind("drive", InputActions::Slot::Key, "r"), "");
    // All three actions now use r, yet only drive is listed: it has no mode and so meets both
    // others, while tool1less belongs to construction and respawn to racing.
    EXPECT_EQ(actions().conflictsOf("respawn"), (std::vector<std::string>{"drive"}));
}

TEST_F(InputActionsTest, ASliderMovesWhileItsKeyIsHeldAndStopsWhenItComesUp) {
    hold("e", 1.0);  // half the range a second
    // 60 frames at 0.5 / 60 each make 0.5. The tolerance of 0.02 allows for about two frames more
    // or less.
    EXPECT_NEAR(slider->value(), 0.5f, 0.02f);
    engine.tick(kFrame);
    EXPECT_NEAR(slider->value(), 0.5f, 0.02f);
    hold("pad lb", 0.5);
    EXPECT_NEAR(slider->value(), 0.25f, 0.02f);
    // Both at once cancel out; held past the end it stays at the end.
    ui().key("q", true);
    // When e comes up, q is still down for one more frame, which can lower the value by about
    // 0.008, within the tolerance.
    hold("e", 0.5);
    key("q", false);
    EXPECT_NEAR(slider->value(), 0.25f, 0.02f);
    // Three seconds would add 1.5, so the value has to be cut off at 1.
    hold("e", 3.0);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

TEST_F(InputActionsTest, ASliderOfWholeNumbersStepsOnceTheKeyHasHeldItHalfWay) {
    slider->setWholeNumbers(true);
    // One frame moves the value by about 0.008, which rounds to 0. The fraction must therefore be
    // kept between frames, or the slider could never leave its first step.
    hold("e", 0.5);  // a quarter of the way: still 0
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
    // 1.2 s is worth 0.6 by itself, past the half-way point.
    hold("e", 1.2);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
}

TEST_F(InputActionsTest, ACoveredSliderDoesNotMove) {
    // Added after the slider and as large as the canvas, so it lies on top of it.
    imageBox("panel", canvas, 0, 0, 1920, 1080);
    hold("e", 1.0);
    EXPECT_FLOAT_EQ(slider->value(), 0.f);
}

TEST_F(InputActionsTest, HintsShowTheInputOfTheDeviceUsedLast) {
    // Reads the hint from a child object named "hint" under the control; one that is absent or
    // inactive gives "(none)".
    auto hintText = [this](GameObject* control) -> std::string {
        GameObject* h = engine.findByPath(control->path() + "/hint");
        if (!h || !h->activeInHierarchy()) return "(none)";
        return h->getComponent<Text>()->text;
    };
    engine.tick(kFrame);
    EXPECT_EQ(hintText(pedal), "W");
    // The lowering input comes first, then the raising one. Fixed inputs are left out, so the
    // pedal shows W without Up.
    EXPECT_EQ(hintText(sliderObject), "Q E");
    hold("pad rb", 0.1);
    EXPECT_EQ(hintText(pedal), "RT");
    EXPECT_EQ(hintText(sliderObject), "LB RB");
    ASSERT_EQ(actions().bind("drive", InputActions::Slot::Pad, "pad a"), "");
    engine.tick(kFrame);
    EXPECT_EQ(hintText(pedal), "A");
    // No action uses k, yet it counts as use of the keyboard and switches the hints back.
    hold("k", 0.1);
    EXPECT_EQ(hintText(pedal), "W");
    ui().setHints(false);
    engine.tick(kFrame);
    EXPECT_EQ(hintText(pedal), "(none)");
}

TEST_F(InputActionsTest, BindingsTextWritesTheInputsAndFollowsAChange) {
    GameObject* legend = box("legend", canvas, 0, 900, 800, 100);
    legend->addComponent<Text>();
    legend->addComponent<BindingsText>()->format = "Drive: {drive}\nTools: {tool1less} {tool1more}";
    engine.tick(kFrame);
    // Unlike a hint, the legend lists the fixed inputs too, but only those of the current device.
    EXPECT_EQ(legend->getComponent<Text>()->text, "Drive: W / Up\nTools: Q E");
    ASSERT_EQ(actions().bind("tool1less", InputActions::Slot::Key, "z"), "");
    engine.tick(kFrame);
    EXPECT_EQ(legend->getComponent<Text>()->text, "Drive: W / Up\nTools: Z E");
    hold("pad x", 0.1);
    EXPECT_EQ(legend->getComponent<Text>()->text, "Drive: RT / D-pad Up\nTools: LB RB");
}

}  // namespace
}  // namespace gw::test

namespace gw::test {
namespace {

// The build's own defaults: every action reachable, none sharing an input with another it can
// be wanted with.
TEST(ShippedControls, EveryActionHasAKeyAndAGamepadInputAndNoneConflict) {
    Prefs prefs = Prefs::inMemory();
    PlayerPrefs::use(&prefs);
    Engine engine;
    InputActions& actions = engine.system<InputActions>();
    // Guards the loop below, which would pass without checking anything if the table were empty.
    EXPECT_GE(actions.actions().size(), 19u);
    for (const InputAction& a : actions.actions()) {
        EXPECT_FALSE(a.key.empty()) << a.name;
        EXPECT_FALSE(a.pad.empty()) << a.name;
    }
    for (const InputActions::Conflict& c : actions.conflicts())
        ADD_FAILURE() << c.input << " is shared by " << c.actions.front() << " and "
                      << c.actions.back();
    // The store is a local, so PlayerPrefs must drop its pointer before the test returns.
    PlayerPrefs::use(nullptr);
}

}  // namespace
}  // namespace gw::test
