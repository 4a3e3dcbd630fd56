/*
 * Checks that calls written in a scene as component and method names reach a component when a
 * control is used, and that a wrong one is reported. The fixture loads a scene with a button, a
 * pedal and a slider, all aimed at one receiver that records its calls in order. The last test
 * goes without the fixture and runs the validator over assets on disk.
 */
#include <gtest/gtest.h>

#include "engine/assets/Assets.h"
#include "engine/assets/JsonSceneSource.h"
#include "engine/assets/Validator.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/ui/PersistentCall.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInput.h"

namespace gw {
namespace {

// What the wired controls call.
class CallReceiver final : public Component {
    GW_COMPONENT_DECL(CallReceiver)

public:
    std::vector<std::string> calls;
    // An argument has to be turned into the type of the method registered here: the scene writes
    // "1" as text and moveInputFunc receives the int 1.
    void methods(Methods& m) override {
        m("moveInputFunc", &CallReceiver::moveInputFunc)("setVolume", &CallReceiver::setVolume)(
            "homeBtn", &CallReceiver::homeBtn);
    }
    void moveInputFunc(int v) { calls.push_back("move " + std::to_string(v)); }
    // std::to_string gives six decimals, so 0.25 becomes "0.250000" and the first four characters
    // leave "0.25".
    void setVolume(float v) { calls.push_back("volume " + std::to_string(v).substr(0, 4)); }
    void homeBtn() { calls.push_back("home"); }
};
GW_COMPONENT(CallReceiver);

// The home button's call names no "when" and still fires on a click; the pedal needs two calls to
// tell press from release. The slider's call has no argument, so the method gets the slider's own
// value.
const char* kScene = R"({"objects": [
  {"name": "Machine", "id": "machine", "components": [{"type": "CallReceiver"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas"}], "children": [
    {"name": "home", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0, 0], "anchorMax": [0.2, 0.2]}},
      {"type": "Image"}, {"type": "Button"},
      {"type": "PersistentCall", "fields": {"target": "@machine", "component": "CallReceiver", "method": "homeBtn"}}]},
    {"name": "pedal", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0.8, 0], "anchorMax": [1, 0.2]}},
      {"type": "Image"}, {"type": "EventTrigger"},
      {"type": "PersistentCall", "fields": {"when": "Down", "target": "@machine", "component": "CallReceiver", "method": "moveInputFunc", "argument": "1"}},
      {"type": "PersistentCall", "fields": {"when": "Up", "target": "@machine", "component": "CallReceiver", "method": "moveInputFunc", "argument": "0"}}]},
    {"name": "music", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0.4, 0.4], "anchorMax": [0.6, 0.5]}},
      {"type": "Image"}, {"type": "Slider"},
      {"type": "PersistentCall", "fields": {"when": "ValueChanged", "target": "@machine", "component": "CallReceiver", "method": "setVolume"}}]}
  ]}]})";

class PersistentCallTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine.setBuildList(
            {{"calls", [] { return std::make_unique<JsonSceneSource>("calls.json", kScene); }}});
        ASSERT_TRUE(engine.loadScene(0)) << engine.lastSceneError();
        receiver = engine.findByPath("/Machine")->getComponent<CallReceiver>();
        engine.tick(1.0 / 60);
    }
    // Both flags true puts press and release into the same frame; a hold over several frames takes
    // two calls, down first.
    void press(const char* path, bool down, bool up) {
        const Vec2 c = UiInput::screenCenterOf(*engine.findByPath(path));
        if (down) engine.system<UiInput>().pointerDown(0, c.x, c.y);
        if (up) engine.system<UiInput>().pointerUp(0);
        engine.tick(1.0 / 60);
    }
    Engine engine;
    CallReceiver* receiver = nullptr;
};

TEST_F(PersistentCallTest, WiredControlsCallTheirMethodsWithTheSceneArguments) {
    press("/Canvas/home", true, true);
    press("/Canvas/pedal", true, false);
    press("/Canvas/pedal", false, true);
    // No frame runs after this line, so the slider has to make its call inside setValue.
    engine.findByPath("/Canvas/music")->getComponent<Slider>()->setValue(0.25f);
    EXPECT_EQ(receiver->calls,
              (std::vector<std::string>{"home", "move 1", "move 0", "volume 0.25"}));
}

TEST_F(PersistentCallTest, CallToAMissingMethodIsAnErrorNamingIt) {
    auto* call = engine.findByPath("/Canvas/home")->getComponent<PersistentCall>();
    call->method = "explode";
    // Capturing must begin before fire, which logs the error as it runs.
    LogCapture log;
    EXPECT_FALSE(call->fire());
    EXPECT_TRUE(log.contains(
        LogLevel::Error, "PersistentCall on /Canvas/home: CallReceiver has no method 'explode'"));
    EXPECT_TRUE(receiver->calls.empty());
}

TEST(PersistentCallValidation, ValidatorReportsABadWiringWithItsPlace) {
    const ValidationReport report = validateAssets(GW_UI_FIXTURES "/badcall");
    // Fatal on failure, because the next line reads the first fault and would go out of range on
    // an empty report.
    ASSERT_EQ(report.faults.size(), 1u);
    const std::string text = report.faults[0].text();
    EXPECT_NE(text.find("scenes/calls.json"), std::string::npos) << text;
    EXPECT_NE(text.find("takes a whole number: 'fast' is not a whole number"), std::string::npos)
        << text;
}

}  // namespace
}  // namespace gw
