/*
 * Turns the pointer and key input fed by the front end into presses, drags, releases and clicks on
 * UI objects. Feeding these only queues them; input() applies the queue in order, so handlers run
 * there and not in the feeding call. A pointer goes to the object the raycaster finds beneath it
 * and stays with that object until it lifts. A key goes to a waiting capture, else to focus
 * navigation, else to the key bindings, and the last two press controls through made-up pointers
 * that share the same delivery methods.
 */
#include "engine/ui/UiInput.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerSettings.h"
#include "engine/ui/ClickSound.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/InputActions.h"
#include "engine/ui/InputNames.h"
#include "engine/ui/KeyBinding.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiRaycaster.h"
#include "engine/ui/UiSpace.h"

namespace gw {

namespace {

std::string lower(std::string_view s) {
    return input::lowered(s);
}

// Names are compared in lower case, as key() queues them.
bool oneOf(const std::string& key, std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), key) != names.end();
}

// The inputs the focus navigation takes while a panel is on top.
std::optional<FocusNavigator::Direction> directionOf(const std::string& key) {
    using D = FocusNavigator::Direction;
    if (oneOf(key, {"up", "pad dpup", "pad lstick up"})) return D::Up;
    if (oneOf(key, {"down", "pad dpdown", "pad lstick down"})) return D::Down;
    if (oneOf(key, {"left", "pad dpleft", "pad lstick left"})) return D::Left;
    if (oneOf(key, {"right", "pad dpright", "pad lstick right"})) return D::Right;
    return std::nullopt;
}
bool isAccept(const std::string& key) {
    return oneOf(key, {"return", "enter", "pad a"});
}
bool isBack(const std::string& key) {
    return oneOf(key, {"escape", "pad b"});
}

// Components of the receiver taken before any runs, so handlers may change the object.
std::vector<Ref<Component>> pointerHandlers(const GameObject& receiver) {
    std::vector<Ref<Component>> out;
    for (const auto& c : receiver.components())
        if (c->type().handlesPointer) out.emplace_back(c.get());
    return out;
}

// The same advance list for drags and clicks, which Selectable declares.
std::vector<Ref<Selectable>> selectables(const GameObject& receiver) {
    std::vector<Ref<Selectable>> out;
    for (Selectable* s : receiver.getComponents<Selectable>()) out.emplace_back(s);
    return out;
}

}  // namespace

UiInput::UiInput(Engine& engine)
    : engine_(engine), navigator_(std::make_unique<FocusNavigator>(engine, *this)) {}

UiInput::~UiInput() = default;

InputActions& UiInput::actions() const {
    return engine_.system<InputActions>();
}

void UiInput::pointerDown(int id, float x, float y, int button) {
    queue_.push_back({Fed::Kind::Down, id, {x, y}, button, {}, false});
}

void UiInput::pointerMove(int id, float x, float y) {
    queue_.push_back({Fed::Kind::Move, id, {x, y}, 0, {}, false});
}

// Carries no position: the release happens where the pointer was last put down or moved.
void UiInput::pointerUp(int id) {
    queue_.push_back({Fed::Kind::Up, id, {}, 0, {}, false});
}

void UiInput::key(std::string_view name, bool down) {
    queue_.push_back({Fed::Kind::Key, 0, {}, 0, lower(name), down});
}

// Not queued: the value counts from this call on and stays until it is set again.
void UiInput::setAxis(std::string_view name, float value) {
    axes_[std::string(name)] = value;
}

void UiInput::setScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::error("UiInput: screen size " + std::to_string(width) + " x " +
                   std::to_string(height) + " refused; it stays " +
                   std::to_string(int(screenSize_.x)) + " x " + std::to_string(int(screenSize_.y)));
        return;
    }
    screenSize_ = {float(width), float(height)};
}

void UiInput::input(Engine&) {
    // These marks last one frame, from one input() to the next.
    primaryWentDown_ = primaryWentUp_ = false;
    keysDown_.clear();
    keysUp_.clear();
    // Events that handlers feed while these are applied wait for the next frame.
    const std::vector<Fed> batch = std::move(queue_);
    // A moved-from vector has no promised contents, so it is emptied before handlers can add to
    // it.
    queue_.clear();
    for (const Fed& f : batch) apply(f);
    // sliding_ brings one more pass after the last key comes up, in which the sliders are told to
    // stop.
    if (!keysHeld_.empty() || sliding_) moveKeyedSliders();
}

void UiInput::apply(const Fed& f) {
    switch (f.kind) {
        case Fed::Kind::Down:
            applyDown(f.id, f.position, f.button);
            break;
        case Fed::Kind::Move:
            applyMove(f.id, f.position);
            break;
        case Fed::Kind::Up:
            applyUp(f.id);
            break;
        case Fed::Kind::Key:
            applyKey(f.key, f.keyDown);
            break;
    }
}

PointerEvent UiInput::eventOf(int id, const Pointer& p) const {
    return {id, p.position, p.pressPosition, p.button};
}

void UiInput::applyDown(int id, Vec2 position, int button) {
    Pointer& p = pointers_[id];
    if (p.down) {
        Log::warning("UiInput: pointer " + std::to_string(id) +
                     " went down again without coming up; taken as a move");
        applyMove(id, position);
        return;
    }
    p = Pointer{true, button, position, position, {}};
    // The first pointer down is primary until it lifts. A second finger does not take over, even
    // when the first comes up before it; the next press after that does.
    if (primaryId_ < 0) {
        primaryId_ = id;
        primaryButton_ = button;
        primaryWentDown_ = true;
    }
    if (primaryId_ == id) primaryPosition_ = position;
    lastDevice_ = InputDevice::Pointer;
    GameObject* receiver = UiRaycaster::receiverAt(engine_, position);
    // Kept for the whole press, so drags and the release go to this object wherever the pointer
    // moves. With null the pointer still counts as down but reaches no object.
    p.pressed = receiver;
    if (!receiver) return;
    navigator_->focus(*receiver);
    deliverDown(*receiver, eventOf(id, p));
}

void UiInput::applyMove(int id, Vec2 position) {
    // Adds an entry for an id not seen before, so a mouse that only hovers has a position too.
    Pointer& p = pointers_[id];
    p.position = position;
    // With no pointer primary, a hovering mouse still moves the game's pointer position.
    if (primaryId_ == id || primaryId_ < 0) primaryPosition_ = position;
    if (p.down && p.pressed) deliverDrag(*p.pressed, eventOf(id, p));
}

void UiInput::applyUp(int id) {
    auto it = pointers_.find(id);
    if (it == pointers_.end() || !it->second.down) {
        Log::warning("UiInput: pointer " + std::to_string(id) + " came up without going down");
        return;
    }
    Pointer& p = it->second;
    // The pointer's state is settled before any handler runs, so one that asks finds it up
    // already. The entry itself stays, with its last position.
    p.down = false;
    if (primaryId_ == id) {
        primaryId_ = -1;
        primaryWentUp_ = true;
    }
    const PointerEvent e = eventOf(id, p);
    const Ref<GameObject> pressed = p.pressed;
    p.pressed = nullptr;
    if (!pressed) return;
    deliverUp(*pressed, e);
    // The release handlers may have hidden or destroyed it; then there is nothing to click.
    if (pressed && UiRaycaster::receiverAt(engine_, e.position) == pressed.get())
        deliverClick(*pressed, e);
}

void UiInput::applyKey(const std::string& name, bool down) {
    const bool held = keysHeld_.contains(name);
    // A key reported down again while held, as by key repeat, is ignored here.
    if (down && !held) {
        lastDevice_ = input::isPadName(name) ? InputDevice::Pad : InputDevice::Keyboard;
        keysHeld_.insert(name);
        keysDown_.insert(name);
        if (capture_) {
            // Taken whole: the capture may open or close what the input would have pressed.
            capturedKeys_.insert(name);
            // Moved out before the call, so `then` can ask for another capture without it being
            // cleared afterwards.
            auto then = std::move(capture_);
            capture_ = nullptr;
            then(name);
        } else if (navigate(name)) {
            navigationKeys_.insert(name);
        } else {
            pressBindings(name);
        }
    } else if (!down && held) {
        // Must leave keysHeld_ first, because releaseBindings() releases what no held key keeps
        // down.
        keysHeld_.erase(name);
        keysUp_.insert(name);
        // The release follows whoever took the press: a capture has nothing to release, and
        // navigation lets go of this key's own presses.
        if (capturedKeys_.erase(name)) return;
        if (navigationKeys_.erase(name))
            releaseKeyPresses(name);
        else
            releaseBindings();
    }
}

// Keys taken by a capture or the navigation do not count, so an arrow that moves the focus does
// not hold a binding on the same arrow.
bool UiInput::holdsAnyKeyOf(const KeyBinding& binding) const {
    InputActions& a = actions();
    return std::any_of(keysHeld_.begin(), keysHeld_.end(), [&](const std::string& k) {
        return !navigationKeys_.contains(k) && !capturedKeys_.contains(k) && binding.binds(k, a);
    });
}

bool UiInput::actionHeld(std::string_view action) const {
    InputActions& a = actions();
    return std::any_of(keysHeld_.begin(), keysHeld_.end(), [&](const std::string& k) {
        return !navigationKeys_.contains(k) && !capturedKeys_.contains(k) && a.binds(action, k);
    });
}

// ---- focus navigation

bool UiInput::navigate(const std::string& key) {
    const std::optional<FocusNavigator::Direction> way = directionOf(key);
    if (!way && !isAccept(key) && !isBack(key)) return false;
    GameObject* focus = navigator_->focused();
    // False hands the key on to the bindings, as when nothing has the focus.
    if (!focus) return false;
    if (way) {
        navigator_->move(*way);
    } else if (isAccept(key)) {
        // A slider is moved by the arrows; a press on its middle would set it there.
        if (!focus->getComponent<Slider>()) pressAt(*focus, key);
    } else if (GameObject* cancel = navigator_->cancelControl()) {
        pressAt(*cancel, key);
    } else {
        return false;  // a panel with no way back leaves Escape to the key bindings
    }
    return true;
}

void UiInput::pressAt(GameObject& control, const std::string& key) {
    GameObject* receiver = UiRaycaster::receiverFor(&control);
    if (!receiver) return;
    const Vec2 centre = screenCenterOf(control);
    // The key marks it as a navigation press and the binding stays empty; presses by key bindings
    // are the other way round. Each press gets an id of its own, since Selectable tells its
    // pressers apart by id.
    const BindingPress p{{}, receiver, {nextBindingPointer_--, centre, centre, 0}, key};
    // Listed before delivery, so the release finds it whatever the handlers do.
    bindingPresses_.push_back(p);
    deliverDown(*receiver, p.event);
}

void UiInput::releaseKeyPresses(const std::string& key) {
    releaseWhere([&key](const BindingPress& p) { return p.key == key; });
}

template <class Done>
void UiInput::releaseWhere(Done done) {
    // Taken out of the list before any handler runs, as handlers may start new presses and change
    // it.
    std::vector<BindingPress> released;
    std::erase_if(bindingPresses_, [&](const BindingPress& p) {
        if (!done(p)) return false;
        released.push_back(p);
        return true;
    });
    // As a finger lifted where it went down: released, and clicked if it is still on top there.
    for (const BindingPress& p : released) {
        if (!p.receiver) continue;
        deliverUp(*p.receiver, p.event);
        if (p.receiver && UiRaycaster::receiverAt(engine_, p.event.position) == p.receiver.get())
            deliverClick(*p.receiver, p.event);
    }
}

GameObject* UiInput::focused() const {
    return navigator_->focused();
}

bool UiInput::hints() const {
    return hints_ && engine_.system<PlayerSettings>().hints();
}

// The focus mark is for keys and pads; a pointer press hides it until the next key goes down.
bool UiInput::focusShown() const {
    return lastDevice_ != InputDevice::Pointer && focused() != nullptr;
}

// A second call replaces a capture still waiting, and an empty function cancels it.
void UiInput::captureNextInput(std::function<void(const std::string&)> then) {
    capture_ = std::move(then);
}

// ---- key bindings

void UiInput::moveKeyedSliders() {
    InputActions& a = actions();
    const float dt = static_cast<float>(engine_.time().unscaledDeltaTime);
    sliding_ = false;
    for (KeyBinding* b : engine_.findObjectsOfType<KeyBinding>()) {
        Slider* s = b->gameObject().getComponent<Slider>();
        if (!s || !b->isActiveAndEnabled()) continue;
        if (!s->isInteractable()) {
            b->stopSliding();
            continue;
        }
        float way = 0.f;
        for (const std::string& k : keysHeld_) {
            if (navigationKeys_.contains(k) || capturedKeys_.contains(k)) continue;
            if (b->binds(k, a)) way = 1.f;
            if (b->lowers(k, a)) way = way > 0.f ? 0.f : -1.f;
        }
        // A slider whose centre is covered by something else does not move, even while its key is
        // held.
        if (way == 0.f || !reaches(b->gameObject())) {
            b->stopSliding();
            continue;
        }
        b->slide(way, dt);
        sliding_ = true;
    }
}

void UiInput::pressBindings(const std::string& key) {
    auto pressed = [this](const KeyBinding* b) {
        // With two keys bound to one control, the second key down adds no press; releaseBindings()
        // lets go when the last one comes up.
        return std::any_of(bindingPresses_.begin(), bindingPresses_.end(),
                           [b](const BindingPress& p) { return p.binding.object() == b; });
    };
    // Every control is chosen before any is pressed, so a press that changes the screen does
    // not decide which of the others this key reaches.
    std::vector<BindingPress> presses;
    InputActions& a = actions();
    for (KeyBinding* b : engine_.findObjectsOfType<KeyBinding>()) {
        // A slider moves while its inputs are held (moveKeyedSliders).
        if (!b->isActiveAndEnabled() || b->gameObject().getComponent<Slider>()) continue;
        if (!b->binds(key, a) || pressed(b)) continue;
        GameObject* receiver = UiRaycaster::receiverFor(&b->gameObject());
        // The control must be on top at its centre, as if a finger pressed there.
        if (!receiver || !reaches(b->gameObject())) continue;
        const Vec2 centre = screenCenterOf(b->gameObject());
        presses.push_back({RefBase(b), receiver, {nextBindingPointer_--, centre, centre, 0}, {}});
    }
    for (const BindingPress& p : presses) {
        bindingPresses_.push_back(p);
        // An earlier press in this loop may have destroyed the receiver.
        if (p.receiver) deliverDown(*p.receiver, p.event);
    }
}

void UiInput::releaseBindings() {
    releaseWhere([this](const BindingPress& p) {
        if (!p.key.empty()) return false;  // held by the focus navigation's input
        const auto* b = static_cast<const KeyBinding*>(p.binding.object());
        // A press whose binding is gone is released too, or it would stay in the list for good.
        return !b || !holdsAnyKeyOf(*b);
    });
}

void UiInput::deliverDown(GameObject& receiver, const PointerEvent& e) {
    // Comes first, because the handlers may hide or destroy the receiver.
    ClickSound::pressed(receiver);
    // Each handler is checked again at its turn, since one before it may have destroyed or
    // disabled it.
    for (const Ref<Component>& c : pointerHandlers(receiver))
        if (c && c->isActiveAndEnabled()) c->onPointerDown(e);
}

void UiInput::deliverUp(GameObject& receiver, const PointerEvent& e) {
    for (const Ref<Component>& c : pointerHandlers(receiver))
        if (c && c->isActiveAndEnabled()) c->onPointerUp(e);
}

void UiInput::deliverDrag(GameObject& receiver, const PointerEvent& e) {
    for (const Ref<Selectable>& s : selectables(receiver))
        if (s && s->isActiveAndEnabled()) s->onPointerDrag(e);
}

void UiInput::deliverClick(GameObject& receiver, const PointerEvent& e) {
    for (const Ref<Selectable>& s : selectables(receiver))
        if (s && s->isActiveAndEnabled()) s->onPointerClick(e);
}

bool UiInput::isPointerDown(int id) const {
    auto it = pointers_.find(id);
    return it != pointers_.end() && it->second.down;
}

std::optional<Vec2> UiInput::pointerPosition(int id) const {
    auto it = pointers_.find(id);
    // Empty for an id that has not been applied yet; a lifted pointer keeps its last position.
    if (it == pointers_.end()) return std::nullopt;
    return it->second.position;
}

int UiInput::pointersDown() const {
    // Hovering pointers and the made-up ones of key presses are not counted.
    return int(std::count_if(pointers_.begin(), pointers_.end(),
                             [](const auto& kv) { return kv.second.down; }));
}

bool UiInput::keyHeld(std::string_view name) const {
    return keysHeld_.contains(lower(name));
}

bool UiInput::keyWentDown(std::string_view name) const {
    // A key tapped within one frame is in both keysDown_ and keysUp_, though keyHeld() is already
    // false. Captured and navigation keys show here too.
    return keysDown_.contains(lower(name));
}

bool UiInput::keyWentUp(std::string_view name) const {
    return keysUp_.contains(lower(name));
}

float UiInput::axis(std::string_view name) const {
    // Two keys for one direction count once, and opposite ones cancel.
    auto either = [this](const char* a, const char* b) { return keyHeld(a) || keyHeld(b); };
    float v = 0.f;
    if (name == "Horizontal") v = float(either("right", "d")) - float(either("left", "a"));
    if (name == "Vertical") v = float(either("up", "w")) - float(either("down", "s"));
    // Keys and a fed value add up: D held with 0.5 fed gives 1.5, cut to 1. Another name has only
    // its fed value.
    if (auto it = axes_.find(name); it != axes_.end()) v += it->second;
    return std::clamp(v, -1.f, 1.f);
}

GameObject* UiInput::raycast(Vec2 screenPoint) const {
    return UiRaycaster::raycast(engine_, screenPoint);
}

GameObject* UiInput::receiverAt(Vec2 screenPoint) const {
    return UiRaycaster::receiverAt(engine_, screenPoint);
}

Vec2 UiInput::screenCenterOf(const GameObject& object) {
    const UiSpace s = UiSpace::of(object);
    return s.toScreenPoint(s.rect.center());
}

bool UiInput::reaches(const GameObject& object) const {
    if (!object.activeInHierarchy()) return false;
    const Vec2 centre = screenCenterOf(object);
    const GameObject* hit = raycast(centre);
    if (!hit) return false;
    const Transform& a = hit->transform();
    const Transform& b = object.transform();
    // A label inside the object, or a parent behind it, may be what the ray hits; both count as
    // reaching it.
    if (a.isChildOf(&b) || b.isChildOf(&a)) return true;
    const GameObject* receiver = UiRaycaster::receiverFor(hit);
    // Otherwise the hit still counts if the press would end up at the same receiver.
    return receiver && receiver == UiRaycaster::receiverFor(&object);
}

}  // namespace gw
