/*
 * Loads a small JSON scene and checks that keys work its on-screen controls as a finger would. The
 * helpers send one key or pointer change and then run one frame, the controls make the calls wired
 * in the scene, and the probe component appends each call to a list that the tests compare. The
 * list grows through a whole test unless it is cleared, so an expected list also covers what came
 * before.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/JsonSceneSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Methods.h"
#include "engine/ui/Button.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/UiInput.h"

namespace gw {
namespace {

// What the wired controls call, in order.
class BindingProbe final : public Component {
    GW_COMPONENT_DECL(BindingProbe)

public:
    std::vector<std::string> calls;
    // The strings are the names that the scene's PersistentCall entries give under "method", so
    // renaming one here means changing the scene text too.
    void methods(Methods& m) override {
        m("moveInputFunc", &BindingProbe::moveInputFunc)("pauseBtn", &BindingProbe::pauseBtn)(
            "resumeBtn", &BindingProbe::resumeBtn);
    }
    void moveInputFunc(int v) { calls.push_back("move " + std::to_string(v)); }
    void pauseBtn() { calls.push_back("pause"); }
    void resumeBtn() { calls.push_back("resume"); }
};
GW_COMPONENT(BindingProbe);

// A pedal held by "up" or "w", a pause button on Escape, and a pause panel (hidden at first)
// that covers the whole screen with a resume button, also on Escape.
const char* kScene = R"({"objects": [
  {"name": "Machine", "id": "machine", "components": [{"type": "BindingProbe"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "pedal", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0.8, 0], "anchorMax": [1, 0.2]}},
      {"type": "Image"}, {"type": "EventTrigger"}, {"type": "KeyBinding", "fields": {"keys": ["up", "w"]}},
      {"type": "PersistentCall", "fields": {"when": "Down", "target": "@machine", "component": "BindingProbe", "method": "moveInputFunc", "argument": "1"}},
      {"type": "PersistentCall", "fields": {"when": "Up", "target": "@machine", "component": "BindingProbe", "method": "moveInputFunc", "argument": "0"}}]},
    {"name": "pause", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0.8], "anchorMax": [0.1, 1]}},
      {"type": "Image"}, {"type": "Button"}, {"type": "KeyBinding", "fields": {"keys": ["Escape"]}},
      {"type": "PersistentCall", "fields": {"target": "@machine", "component": "BindingProbe", "method": "pauseBtn"}}]},
    {"name": "pausePanel", "active": false, "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [1, 1]}}, {"type": "Image"}],
     "children": [
      {"name": "resume", "components": [
        {"type": "RectTransform", "fields": {"anchorMin": [0.4, 0.4], "anchorMax": [0.6, 0.6]}},
        {"type": "Image"}, {"type": "Button"}, {"type": "KeyBinding", "fields": {"keys": ["escape"]}},
        {"type": "PersistentCall", "fields": {"target": "@machine", "component": "BindingProbe", "method": "resumeBtn"}}]}]}
  ]}]})";

class KeyBindingTest : public ::testing::Test {
protected:
    // A failed load ends SetUp at the assertion, and GoogleTest then skips the test body, so probe
    // is not used while null. One frame runs before a test sends input.
    void SetUp() override {
        engine.setBuildList(
            {{"keys", [] { return std::make_unique<JsonSceneSource>("keys.json", kScene); }}});
        ASSERT_TRUE(engine.loadScene(0)) << engine.lastSceneError();
        probe = engine.findByPath("/Machine")->getComponent<BindingProbe>();
        engine.tick(1.0 / 60);
    }
    UiInput& ui() { return engine.system<UiInput>(); }
    void frame() { engine.tick(1.0 / 60); }
    // The release passes only the pointer id, so it happens wherever the pointer was last. The
    // path must exist, since the found object is dereferenced unchecked.
    void pointer(const char* path, bool down) {
        const Vec2 c = UiInput::screenCenterOf(*engine.findByPath(path));
        if (down)
            ui().pointerDown(0, c.x, c.y);
        else
            ui().pointerUp(0);
        frame();
    }
    void key(const char* name, bool down) {
        ui().key(name, down);
        frame();
    }
    bool pressed(const char* path) {
        return engine.findByPath(path)->getComponent<Button>()->isPressed();
    }

    Engine engine;
    BindingProbe* probe = nullptr;
};

TEST_F(KeyBindingTest, AKeyFiresTheSameCallsAsATapOnItsControl) {
    pointer("/Canvas/pedal", true);
    pointer("/Canvas/pedal", false);
    pointer("/Canvas/pause", true);
    pointer("/Canvas/pause", false);
    // A copy, because the probe's own list is cleared next to record the keys separately.
    const std::vector<std::string> byPointer = probe->calls;
    probe->calls.clear();

    key("w", true);
    key("w", false);
    // The scene binds the pause button to "Escape" and the test sends "escape", so key names have
    // to match without regard to case.
    key("escape", true);
    EXPECT_TRUE(pressed("/Canvas/pause"));  // held down like a finger: the pressed look shows
    key("escape", false);
    EXPECT_FALSE(pressed("/Canvas/pause"));
    // Checked against literal calls first, so that two empty lists could not pass as equal.
    EXPECT_EQ(byPointer, (std::vector<std::string>{"move 1", "move 0", "pause"}));
    EXPECT_EQ(probe->calls, byPointer);
    EXPECT_EQ(ui().pointersDown(), 0);  // keys are no fingers on the screen
}

// "up" goes down and gives "move 1", "w" joins without a second call, and letting go of "up" gives
// nothing because "w" is still held.
TEST_F(KeyBindingTest, AControlStaysPressedUntilTheLastOfItsKeysComesUp) {
    key("up", true);
    key("w", true);
    key("up", false);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"move 1"}));
    key("w", false);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"move 1", "move 0"}));
}

// Both buttons are bound to Escape, so whether the panel is active decides which of them answers.
TEST_F(KeyBindingTest, AKeyPressesOnlyTheControlATouchWouldReach) {
    engine.findByPath("/Canvas/pausePanel")->setActive(true);  // covers the pause button
    key("escape", true);
    key("escape", false);
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"resume"}));

    engine.findByPath("/Canvas/pausePanel")->setActive(false);  // the resume button is gone
    key("escape", true);
    key("escape", false);
    // The list was not cleared, so "resume" is left from the first press and only "pause" is new.
    EXPECT_EQ(probe->calls, (std::vector<std::string>{"resume", "pause"}));
}

}  // namespace
}  // namespace gw
