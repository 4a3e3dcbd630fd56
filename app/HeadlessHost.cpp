#include "app/HeadlessHost.h"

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

std::string HeadlessHost::pointerDown(const Vec2& screen) {
    const Vec2 p = toUi(screen);
    ui().pointerDown(0, p.x, p.y);
    return "";
}

std::string HeadlessHost::pointerMove(const Vec2& screen) {
    const Vec2 p = toUi(screen);
    ui().pointerMove(0, p.x, p.y);
    return "";
}

std::string HeadlessHost::pointerUp() {
    // Fed events apply in the next frame; the UI itself reports a release with no press.
    ui().pointerUp(0);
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
