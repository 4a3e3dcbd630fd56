#include "app/HeadlessHost.h"

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/ServicesSetup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInput.h"

namespace gw {

HeadlessHost::HeadlessHost(GameSession& session) : session_(session) {}

UiInput& HeadlessHost::ui() {
    return engine().system<UiInput>();
}

Vec2 HeadlessHost::toUi(const Vec2& p) {
    return {p.x, ui().screenSize().y - p.y};
}
Vec2 HeadlessHost::fromUi(const Vec2& p) {
    return {p.x, ui().screenSize().y - p.y};
}

std::string HeadlessHost::pointerDown(int id, const Vec2& screen) {
    const Vec2 p = toUi(screen);
    ui().pointerDown(id, p.x, p.y);
    return "";
}

std::string HeadlessHost::pointerMove(int id, const Vec2& screen) {
    const Vec2 p = toUi(screen);
    ui().pointerMove(id, p.x, p.y);
    return "";
}

std::string HeadlessHost::pointerUp(int id) {
    // Fed events apply in the next frame; the UI itself reports a release with no press.
    ui().pointerUp(id);
    return "";
}

std::string HeadlessHost::key(const std::string& name, bool down) {
    ui().key(name, down);
    return "";
}

std::string HeadlessHost::elementCentre(GameObject& element, Vec2& screen) {
    if (!element.getComponent<RectTransform>()) return element.path() + " is not a UI element";
    if (!element.activeInHierarchy()) return element.path() + " is inactive";
    screen = fromUi(UiInput::screenCenterOf(element));
    return "";
}

std::string HeadlessHost::screenPointOf(GameObject& object, Vec2& screen) {
    if (object.getComponent<RectTransform>()) return elementCentre(object, screen);
    const Camera* camera = engine().system<CameraSystem>().mainCamera();
    if (!camera) return "there is no main camera to see " + object.path() + " through";
    const Vec3 p = camera->worldToScreenPoint(object.transform().position());
    const Vec2 size = ui().screenSize();
    if (!(p.z > 0.f)) return object.path() + " is behind the main camera";
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0.f || p.y < 0.f || p.x > size.x ||
        p.y > size.y)
        return object.path() + " is off the screen (at " + std::to_string(std::lround(p.x)) + ", " +
               std::to_string(std::lround(size.y - p.y)) + ")";
    screen = fromUi({p.x, p.y});
    return "";
}

bool HeadlessHost::reaches(GameObject& element, std::string& instead) {
    if (ui().reaches(element)) return true;
    const GameObject* hit = ui().receiverAt(UiInput::screenCenterOf(element));
    const GameObject* top = ui().raycast(UiInput::screenCenterOf(element));
    instead = hit ? hit->path() : top ? top->path() + " (which takes no presses)" : "nothing";
    return false;
}

std::string HeadlessHost::slide(GameObject& slider, float value) {
    auto* s = slider.getComponent<Slider>();
    if (!s) return slider.path() + " has no Slider";
    if (!slider.activeInHierarchy()) return slider.path() + " is inactive";
    if (!s->interactable) return slider.path() + " is not interactable";
    s->setValue(value);
    return "";
}

std::string HeadlessHost::configureAds(const std::string& setting) {
    return configureServices(engine(), setting);
}

int HeadlessHost::eventCount(const std::string& name) {
    int n = 0;
    for (const SentEvent& e : engine().system<AnalyticsClient>().sentEvents()) n += e.name == name;
    return n;
}

std::string HeadlessHost::screenshot(const std::string&) {
    return "screenshots need the desktop window; run without --headless";
}

}  // namespace gw
