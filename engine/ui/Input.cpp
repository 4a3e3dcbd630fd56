/*
 * Answers each static query by forwarding it to the UiInput of the engine current at that moment,
 * so no input state is kept here and an engine must be current when game code asks.
 */
#include "engine/ui/Input.h"

#include "engine/core/Engine.h"
#include "engine/ui/UiInput.h"

namespace gw {

namespace {
UiInput& ui() {
    return Engine::current().system<UiInput>();
}
}  // namespace

Vec2 Input::mousePosition() {
    return ui().primaryPosition();
}

// Only the primary pointer's one button is compared, so at most one button number reads as held.
bool Input::getMouseButton(int button) {
    return ui().primaryHeld() && ui().primaryButton() == button;
}

bool Input::getMouseButtonDown(int button) {
    return ui().primaryWentDown() && ui().primaryButton() == button;
}

bool Input::getMouseButtonUp(int button) {
    return ui().primaryWentUp() && ui().primaryButton() == button;
}

int Input::touchCount() {
    return ui().pointersDown();
}

bool Input::getKey(std::string_view name) {
    return ui().keyHeld(name);
}

bool Input::getKeyDown(std::string_view name) {
    return ui().keyWentDown(name);
}

bool Input::getKeyUp(std::string_view name) {
    return ui().keyWentUp(name);
}

float Input::getAxis(std::string_view name) {
    return ui().axis(name);
}

}  // namespace gw
