/*
 * Fills a template with the labels of the inputs bound to the actions it names in braces, and
 * writes the result to the Text on the same object. Enabling writes it at once; after that each
 * update compares the device, the bindings' revision and the template with those last written and
 * rewrites only when one differs. Validation and writing share walk, so both find the same names.
 */
#include "engine/ui/BindingsText.h"

#include <algorithm>
#include <vector>

#include "engine/assets/ValidationContext.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/InputActions.h"
#include "engine/ui/InputNames.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiInput.h"

namespace gw {

GW_COMPONENT(BindingsText);

namespace {

// Calls `each` with the name inside every "{...}" of `format` and the text between them.
template <class Plain, class Name>
void walk(const std::string& format, Plain plain, Name name) {
    // "Press {jump}!" calls plain("Press "), name("jump") and plain("!").
    size_t at = 0;
    while (at < format.size()) {
        const size_t open = format.find('{', at);
        // With no '{' left, `close` takes npos too, so one test covers both the end of the names
        // and a brace that is never closed; the rest, brace included, is then plain text.
        const size_t close = open == std::string::npos ? open : format.find('}', open);
        if (close == std::string::npos) {
            plain(format.substr(at));
            return;
        }
        plain(format.substr(at, open - at));
        name(format.substr(open + 1, close - open - 1));
        at = close + 1;
    }
}

std::string inputsOf(const InputAction& a, bool pad) {
    std::vector<std::string> labels;  // Return and the keypad's Enter read the same
    // Compares labels, not input names, since different inputs may share one. The first of equal
    // labels keeps its place: A, B, A reads "A / B".
    for (const std::string& in : a.inputs())
        if (input::isPadName(in) == pad &&
            std::find(labels.begin(), labels.end(), input::label(in)) == labels.end())
            labels.push_back(input::label(in));
    std::string out;
    for (const std::string& l : labels) out += (out.empty() ? "" : " / ") + l;
    // An action with no input on the asked device shows a dash instead of a gap in the sentence.
    return out.empty() ? "-" : out;
}

}  // namespace

void BindingsText::fields(Fields& f) {
    Component::fields(f);
    f("format", format);
}

void BindingsText::validate(ValidationContext& context) const {
    if (!gameObject().getComponent<Text>()) context.fault("", "no Text on the object to write");
    const std::vector<InputAction>& all = InputActions::configured();
    walk(
        format, [](const std::string&) {},
        [&](const std::string& name) {
            if (std::none_of(all.begin(), all.end(),
                             [&name](const InputAction& a) { return a.name == name; }))
                context.fault("format", "no action '" + name + "' in config/controls.json");
        });
}

std::string BindingsText::written(bool pad) const {
    InputActions& actions = engine().system<InputActions>();
    std::string out;
    walk(
        format, [&out](const std::string& s) { out += s; },
        [&](const std::string& name) {
            const InputAction* a = actions.find(name);
            // An unknown name is put back with its braces, so the mistake shows on the screen.
            out += a ? inputsOf(*a, pad) : "{" + name + "}";
        });
    return out;
}

void BindingsText::onEnable() {
    refresh();
}

void BindingsText::update() {
    // Every device other than the pad counts as one group here, so a change within that group
    // rewrites nothing.
    const bool pad = engine().system<UiInput>().lastDevice() == InputDevice::Pad;
    if (pad != shownPad_ || format != shownFormat_ ||
        engine().system<InputActions>().revision() != shownRevision_)
        refresh();
}

void BindingsText::refresh() {
    // Records what update compares against; without this the text would be rebuilt every frame.
    // shownPad_ must be set before written() is called with it.
    shownPad_ = engine().system<UiInput>().lastDevice() == InputDevice::Pad;
    shownRevision_ = engine().system<InputActions>().revision();
    shownFormat_ = format;
    if (Text* t = gameObject().getComponent<Text>()) t->text = written(shownPad_);
}

}  // namespace gw
