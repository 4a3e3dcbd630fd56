/*
 * Plays a scripted player's part in a game session that has no window: pointer, key and slider
 * actions go in, and screen positions, event counts and ad requests come out. Pointer and key
 * input is offered to the ad screen first and goes on to the UI only when no ad takes it. The
 * input and lookup methods answer "" or the reason they could not act. The session and its ad
 * screen are replaced together, and what is held down is forgotten with them.
 */
#include "app/HeadlessHost.h"

#include <cctype>
#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraSystem.h"
#include "engine/services/AdNetwork.h"
#include "engine/services/AdScreen.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/services/ServicesSetup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiInput.h"

namespace gw {

namespace {
// std::tolower is undefined for negative values other than EOF, so each char goes through unsigned
// char first.
std::string lowered(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}
}  // namespace

HeadlessHost::HeadlessHost(const Options& options) : options_(options) {
    startSession();
}

// Members are destroyed in reverse order of declaration, so the ad screen goes before the session
// whose engine it was built on. The destructor is defined here because the header only declares
// AdScreen, and unique_ptr needs the whole type to delete it.
HeadlessHost::~HeadlessHost() = default;

// The session comes first, as the ad screen is built on its engine. Clearing the pointers and keys
// keeps a press held across a relaunch from counting in the new run.
void HeadlessHost::startSession() {
    session_ = std::make_unique<GameSession>(options_);
    adScreen_ = std::make_unique<AdScreen>(session_->engine());
    pointers_.clear();
    keysDown_.clear();
}

std::string HeadlessHost::relaunch() {
    // The old run ends whole (its objects, the survivors of its loads, its services) before
    // the new one opens the same data folder, as when the game is quit and started again.
    adScreen_.reset();
    session_.reset();
    startSession();
    return session_->boot();
}

UiInput& HeadlessHost::ui() {
    return engine().system<UiInput>();
}

// On a screen 600 high, y = 100 becomes 500; the same sum turns it back in fromUi.
Vec2 HeadlessHost::toUi(const Vec2& p) {
    return {p.x, ui().screenSize().y - p.y};
}
Vec2 HeadlessHost::fromUi(const Vec2& p) {
    return {p.x, ui().screenSize().y - p.y};
}

// Pointers go to what the ad network shows first, as the desktop's do.
std::string HeadlessHost::pointerDown(int id, const Vec2& screen) {
    const Vec2 p = toUi(screen);
    // Kept even when an ad takes the press, because pointerUp is given no position of its own.
    pointers_[id] = p;
    if (adScreen_->pointerDown(id, p, ui().screenSize())) return "";
    ui().pointerDown(id, p.x, p.y);
    return "";
}

std::string HeadlessHost::pointerMove(int id, const Vec2& screen) {
    const Vec2 p = toUi(screen);
    // A move without a press is not recorded, yet still goes to the UI unless an ad owns that
    // pointer.
    if (pointers_.contains(id)) pointers_[id] = p;
    if (adScreen_->owns(id)) return "";
    ui().pointerMove(id, p.x, p.y);
    return "";
}

// The release happens where the pointer was last seen, or at (0, 0) for an id that was not down.
std::string HeadlessHost::pointerUp(int id) {
    const auto at = pointers_.find(id);
    const Vec2 p = at != pointers_.end() ? at->second : Vec2(0.f);
    if (at != pointers_.end()) pointers_.erase(at);
    if (adScreen_->pointerUp(id, p, ui().screenSize())) return "";
    // Fed events apply in the next frame; the UI itself reports a release with no press.
    ui().pointerUp(id);
    return "";
}

// While an ad covers the screen keys do not reach the game; the back key (Escape, or B of a
// gamepad) closes the ad.
std::string HeadlessHost::key(const std::string& name, bool down) {
    // Only presses are held back by an ad. A release passes on, so a key held since before the ad
    // appeared does not stay down in the game.
    if (down && adScreen_->covering(ui().screenSize())) {
        if (lowered(name) == "escape" || lowered(name) == "pad b")
            adScreen_->back(ui().screenSize());
        return "";
    }
    if (down) keysDown_.insert(lowered(name));
    // Drops a release whose press never reached the game, such as one made while an ad covered the
    // screen.
    if (!down && !keysDown_.erase(lowered(name))) return "";
    ui().key(name, down);
    return "";
}

std::string HeadlessHost::elementCentre(GameObject& element, Vec2& screen) {
    if (!element.getComponent<RectTransform>()) return element.path() + " is not a UI element";
    if (!element.activeInHierarchy()) return element.path() + " is inactive";
    screen = fromUi(UiInput::screenCenterOf(element));
    return "";
}

// UI elements answer with the centre of their rectangle; other objects are projected through the
// main camera. `screen` is written only on success.
std::string HeadlessHost::screenPointOf(GameObject& object, Vec2& screen) {
    if (object.getComponent<RectTransform>()) return elementCentre(object, screen);
    const Camera* camera = engine().system<CameraSystem>().mainCamera();
    if (!camera) return "there is no main camera to see " + object.path() + " through";
    const Vec3 p = camera->worldToScreenPoint(object.transform().position());
    const Vec2 size = ui().screenSize();
    // Written as a negation so that a NaN depth is refused too.
    if (!(p.z > 0.f)) return object.path() + " is behind the main camera";
    // NaN would pass the four range comparisons, hence the finite checks. Points exactly on an
    // edge count as visible. The message flips y, so it reads from the top as scenario positions
    // do.
    if (!std::isfinite(p.x) || !std::isfinite(p.y) || p.x < 0.f || p.y < 0.f || p.x > size.x ||
        p.y > size.y)
        return object.path() + " is off the screen (at " + std::to_string(std::lround(p.x)) + ", " +
               std::to_string(std::lround(size.y - p.y)) + ")";
    screen = fromUi({p.x, p.y});
    return "";
}

bool HeadlessHost::reaches(GameObject& element, std::string& instead) {
    const Vec2 centre = UiInput::screenCenterOf(element);
    instead = adScreen_->whatIsAt(centre, ui().screenSize());
    if (!instead.empty()) return false;
    if (ui().reaches(element)) return true;
    const GameObject* hit = ui().receiverAt(UiInput::screenCenterOf(element));
    const GameObject* top = ui().raycast(UiInput::screenCenterOf(element));
    // Names the object that would take the press, else the topmost one hit there, else "nothing".
    instead = hit ? hit->path() : top ? top->path() + " (which takes no presses)" : "nothing";
    return false;
}

// Sets the value directly, without a pointer, so an ad or element lying over the slider does not
// stop it.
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
    // The comparison adds 1 for a match and 0 otherwise.
    for (const SentEvent& e : engine().system<AnalyticsClient>().sentEvents()) n += e.name == name;
    return n;
}

std::vector<AdRequestSeen> HeadlessHost::adRequests() {
    std::vector<AdRequestSeen> seen;
    for (const AdRequestRecord& r : engine().system<AdNetwork>().requests())
        seen.push_back({adFormatKey(r.format), r.unitId, r.request.extras});
    return seen;
}

std::string HeadlessHost::screenshot(const std::string&) {
    return "screenshots need the desktop window; run without --headless";
}

}  // namespace gw
