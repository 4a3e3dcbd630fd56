/*
 * Shows the player's actions as rows and lets each key or pad button rebind its action. build()
 * copies the template once per action, and show() fills the copies from InputActions, which holds
 * the bindings; the page itself keeps only the row objects and the revision it last drew. A rebind
 * runs from a button's click through listen(), which leaves a callback with UiInput, to take(),
 * which hands the captured input to InputActions and redraws.
 */
#include "engine/ui/ControlsPage.h"

#include <cstdio>

#include "engine/assets/ValidationContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Methods.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputNames.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"

namespace gw {

GW_COMPONENT(ControlsPage);

namespace {

constexpr const char* kParts[] = {"label", "key", "pad", "conflict"};

GameObject* part(GameObject& row, std::string_view name) {
    Transform* t = row.transform().find(name);
    return t ? &t->gameObject() : nullptr;
}

// Writes to the object's own Text, or failing that to its "label" child, so the same call serves a
// plain text and a button. A null object, or one with neither, is passed over.
void write(GameObject* object, const std::string& text) {
    if (!object) return;
    if (Text* t = object->getComponent<Text>())
        t->text = text;
    else if (GameObject* label = part(*object, "label"))
        write(label, text);
}

std::string inputLabel(const std::string& input) {
    return input.empty() ? "-" : input::label(input);
}

}  // namespace

void ControlsPage::fields(Fields& f) {
    Component::fields(f);
    f("rowTemplate", rowTemplate)("list", list)("status", status);
    f("rowsPerColumn", rowsPerColumn)("rowHeight", rowHeight)("columnWidth", columnWidth);
}

void ControlsPage::methods(Methods& m) {
    m("resetToDefaults", &ControlsPage::resetToDefaults);
}

void ControlsPage::validate(ValidationContext& context) const {
    if (!rowTemplate) {
        context.fault("rowTemplate", "no row to copy");
    } else {
        for (const char* name : kParts)
            if (!part(*rowTemplate, name))
                context.fault("rowTemplate", std::string("the row has no child \"") + name + "\"");
        // A missing part was already reported by the loop above, so only a part that exists is
        // tested for its Button.
        for (const char* name : {"key", "pad"})
            if (GameObject* b = part(*rowTemplate, name); b && !b->getComponent<Button>())
                context.fault("rowTemplate",
                              std::string("the row's \"") + name + "\" is no Button");
    }
    if (!list) context.fault("list", "no object to put the rows under");
    if (rowsPerColumn < 1) context.fault("rowsPerColumn", "must be 1 or more");
}

void ControlsPage::onEnable() {
    // The rows outlive a disable and are reused, which also keeps the click listeners from being
    // added twice.
    if (rows_.empty()) build();
    say("");
    show();
}

void ControlsPage::onDisable() {
    // A waiting capture would otherwise still call back into this page and rebind an action after
    // the page has closed.
    engine().system<UiInput>().cancelCapture();
}

void ControlsPage::update() {
    // Catches bindings changed from outside the page; show() records the revision, so an unchanged
    // one costs no redraw.
    if (engine().system<InputActions>().revision() != shownRevision_) show();
}

void ControlsPage::build() {
    if (!rowTemplate || !list) return;
    const RectTransform* from = rowTemplate->getComponent<RectTransform>();
    // The template's own position is where the first row goes; the others are offset from it.
    const Vec2 origin = from ? from->anchoredPosition : Vec2(0.f);
    int index = 0;
    for (const InputAction& a : engine().system<InputActions>().actions()) {
        GameObject* row = engine().instantiate(*rowTemplate, &list->transform());
        row->setName(a.name);
        // Rows fill a column downwards before the next one starts. With 12 rows a column, index 13
        // gives column 1 and row 1, which is 860 right of and 64 below the origin at the default
        // sizes.
        if (auto* r = row->getComponent<RectTransform>())
            r->anchoredPosition =
                origin + Vec2(static_cast<float>(index / rowsPerColumn) * columnWidth,
                              -static_cast<float>(index % rowsPerColumn) * rowHeight);
        // The listener outlives this loop, so it captures its own copy of the name and looks the
        // action up again on each click.
        const std::string name = a.name;
        for (auto slot : {InputActions::Slot::Key, InputActions::Slot::Pad}) {
            GameObject* b = part(*row, slot == InputActions::Slot::Key ? "key" : "pad");
            if (Button* button = b ? b->getComponent<Button>() : nullptr)
                button->onClick.add([this, name, slot] { listen(name, slot); });
        }
        // Copies of the inactive template start inactive too.
        row->setActive(true);
        rows_.push_back({a.name, row});
        ++index;
    }
}

void ControlsPage::show() {
    InputActions& actions = engine().system<InputActions>();
    shownRevision_ = actions.revision();
    for (const Row& row : rows_) {
        const InputAction* a = actions.find(row.action);
        if (!a || !row.object) continue;
        write(part(*row.object, "label"), a->label);
        write(part(*row.object, "key"), inputLabel(a->key));
        write(part(*row.object, "pad"), inputLabel(a->pad));
        // With two clashing actions this reads "ALSO DRIVE, BRAKE". With none it stays empty, and
        // writing it clears a conflict shown earlier.
        std::string clash;
        for (const std::string& other : actions.conflictsOf(a->name))
            if (const InputAction* o = actions.find(other))
                clash += (clash.empty() ? "ALSO " : ", ") + o->label;
        write(part(*row.object, "conflict"), clash);
    }
}

void ControlsPage::listen(const std::string& action, InputActions::Slot slot) {
    const InputAction* a = engine().system<InputActions>().find(action);
    if (!a) return;
    char text[160];
    // snprintf cuts the prompt to the buffer, so a very long label shortens the message instead of
    // overrunning it.
    std::snprintf(text, sizeof text, kAskText,
                  slot == InputActions::Slot::Key ? "KEY" : "GAMEPAD BUTTON", a->label.c_str());
    say(text);
    // The callback holds `this` and copies of the action and slot, because it runs on a later
    // press, after listen() has returned.
    engine().system<UiInput>().captureNextInput(
        [this, action, slot](const std::string& input) { take(action, slot, input); });
}

void ControlsPage::take(const std::string& action, InputActions::Slot slot,
                        const std::string& input) {
    // Escape and the gamepad's B are the way back everywhere: here they keep the old input.
    if (input == "escape" || input == "pad b") {
        say("");
        return;
    }
    const std::string refused = engine().system<InputActions>().bind(action, slot, input);
    // An empty answer from bind() means the input was taken, and it clears the prompt; otherwise
    // the reason replaces the prompt.
    say(refused.empty() ? "" : refused);
    show();
}

void ControlsPage::resetToDefaults() {
    // Ends a pending question first, so that the next press does not change a binding that was
    // just reset.
    engine().system<UiInput>().cancelCapture();
    engine().system<InputActions>().resetToDefaults();
    say("EVERY CONTROL IS BACK TO ITS DEFAULT");
    show();
}

void ControlsPage::say(const std::string& text) {
    if (status) write(status.get(), text);
}

}  // namespace gw
