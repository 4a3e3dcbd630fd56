#include "DesktopFixture.h"
#include "SdlEvents.h"
#include "engine/assets/JsonSceneSource.h"
#include "engine/core/Methods.h"
#include "engine/ui/UiInput.h"

namespace gw {

// A machine that drives forward while its pedal is held, as the machines' controllers do:
// the pedal's wired calls set the input, the fixed steps move it.
class PedalMachine final : public Component {
    GW_COMPONENT_DECL(PedalMachine)

public:
    float speed = 4.f;  // m/s
    void methods(Methods& m) override { m("moveInputFunc", &PedalMachine::moveInputFunc); }
    void moveInputFunc(int v) { input_ = v; }
    void fixedUpdate() override {
        Transform& t = transform();
        t.setPosition(t.position() + Vec3(0.f, 0.f, speed * Time::fixedDeltaTime() * input_));
    }

private:
    int input_ = 0;
};
GW_COMPONENT(PedalMachine);

namespace test {
namespace {

// The machine, and its pedal in the lower right corner bound to the up arrow and W.
const char* kScene = R"({"objects": [
  {"name": "Machine", "id": "machine", "components": [{"type": "PedalMachine"}]},
  {"name": "Canvas", "components": [{"type": "RectTransform"}, {"type": "Canvas", "fields": {"referenceResolution": [640, 360]}}], "children": [
    {"name": "pedal", "components": [
      {"type": "RectTransform", "fields": {"anchorMin": [0.8, 0], "anchorMax": [1, 0.25]}},
      {"type": "Image"}, {"type": "EventTrigger"}, {"type": "KeyBinding", "fields": {"keys": ["up", "w"]}},
      {"type": "PersistentCall", "fields": {"when": "Down", "target": "@machine", "component": "PedalMachine", "method": "moveInputFunc", "argument": "1"}},
      {"type": "PersistentCall", "fields": {"when": "Up", "target": "@machine", "component": "PedalMachine", "method": "moveInputFunc", "argument": "0"}}]}
  ]}]})";

class DesktopInputTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        engine_.setBuildList(
            {{"drive", [] { return std::make_unique<JsonSceneSource>("drive.json", kScene); }}});
        ASSERT_TRUE(engine_.loadScene(0)) << engine_.lastSceneError();
        machine_ = engine_.findByPath("/Machine");
        pedal_ = engine_.findByPath("/Canvas/pedal");
    }
    // Holds the pedal for a second through the events given, and says how far the machine went.
    float drive(const SDL_Event& press, const SDL_Event& release) {
        machine_->transform().setPosition(Vec3(0.f));
        shell_->input().handle(press);
        ticks(60);
        shell_->input().handle(release);
        ticks(10);
        return machine_->transform().position().z;
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) engine_.tick(kFrame);
    }
    Vec2 pedalCentre() const { return UiInput::screenCenterOf(*pedal_); }

    LogCapture log_;  // the scene's load line
    GameObject* machine_ = nullptr;
    GameObject* pedal_ = nullptr;
};

TEST_F(DesktopInputTest, AKeyMovesTheMachineAsThePedalButtonDoes) {
    const float byMouse = drive(mouseButton(true, pedalCentre(), kScreenHeight),
                                mouseButton(false, pedalCentre(), kScreenHeight));
    const float byKey = drive(keyEvent(true, SDLK_UP), keyEvent(false, SDLK_UP));
    const float byOtherKey = drive(keyEvent(true, SDLK_w), keyEvent(false, SDLK_w));
    EXPECT_NEAR(byMouse, 4.f, 0.1f);  // a second at 4 m/s
    EXPECT_FLOAT_EQ(byKey, byMouse);
    EXPECT_FLOAT_EQ(byOtherKey, byMouse);
}

TEST_F(DesktopInputTest, FingersArePointersOfTheirOwnBesideTheMouse) {
    const Vec2 screen{float(kScreenWidth), float(kScreenHeight)};
    UiInput& ui = engine_.system<UiInput>();
    shell_->input().handle(mouseButton(true, {50, 300}, kScreenHeight));
    shell_->input().handle(fingerEvent(SDL_FINGERDOWN, 77, pedalCentre(), screen));
    shell_->input().handle(fingerEvent(SDL_FINGERDOWN, 78, {300, 200}, screen));
    ticks(1);
    EXPECT_EQ(ui.pointersDown(), 3);
    EXPECT_TRUE(ui.isPointerDown(1));
    EXPECT_TRUE(ui.isPointerDown(2));
    EXPECT_EQ(ui.primaryPosition(), Vec2(50, 300));  // the mouse went down first
    ticks(30);
    shell_->input().handle(fingerEvent(SDL_FINGERUP, 77, pedalCentre(), screen));
    ticks(1);
    EXPECT_NEAR(machine_->transform().position().z, 2.f, 0.1f);  // the finger held the pedal
    EXPECT_EQ(ui.pointersDown(), 2);
}

}  // namespace
}  // namespace test
}  // namespace gw
