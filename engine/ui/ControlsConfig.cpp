/*
 * Loads the list of actions from JSON and checks each one. For every entry read() gathers the
 * members, passes the finished action to check(), then tests its name against those accepted so
 * far. A fault in one entry does not stop the loop, so a single load reports problems across the
 * whole list. Inputs are lowercased on the way in, which lets InputAction::binds() compare plain
 * strings later.
 */
#include "engine/ui/ControlsConfig.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "engine/assets/Configs.h"
#include "engine/assets/JsonDocument.h"
#include "engine/ui/InputNames.h"

namespace gw {

GW_CONFIG(ControlsConfig, ControlsConfig::kAssetPath);

bool InputAction::binds(std::string_view input) const {
    const std::string in = input::lowered(input);
    // An action without a key or pad stores "", so an empty input would otherwise match it.
    if (in.empty()) return false;
    return key == in || pad == in || std::find(also.begin(), also.end(), in) != also.end();
}

std::vector<std::string> InputAction::inputs() const {
    std::vector<std::string> out;
    if (!key.empty()) out.push_back(key);
    if (!pad.empty()) out.push_back(pad);
    out.insert(out.end(), also.begin(), also.end());
    return out;
}

namespace {

bool isWord(std::string_view s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) {
        // isalnum is undefined for negative values, which a plain char can hold for bytes outside
        // ASCII.
        return std::isalnum(static_cast<unsigned char>(c)) != 0;
    });
}

// The text member `name` of an action's object, or "" when it has none; a member of another
// kind is a fault.
bool text(const JsonDocument& doc, const JsonValue& entry, std::string_view name, std::string& out,
          LoadErrors& errors, const std::string& where) {
    const JsonValue* v = entry.find(name);
    // A missing member is no fault: `out` keeps its empty default, and check() decides whether
    // empty is allowed.
    if (!v) return true;
    if (!v->isString()) {
        errors.add(doc.fault(v, "", where + "." + std::string(name),
                             "expected a text, got " + v->describe()));
        return false;
    }
    // Lowercasing covers names and modes as well as inputs, so "Drive" and "drive" count as the
    // same action name.
    out = input::lowered(v->asString());
    return true;
}

}  // namespace

// Returns the first broken rule only. An empty key or pad means none and passes, so an action with
// no inputs at all is valid.
std::string ControlsConfig::check(const InputAction& a) {
    if (!isWord(a.name)) return "the name '" + a.name + "' is not a word of letters and digits";
    if (a.label.empty()) return "no label";
    if (!a.key.empty() && !input::isKeyName(a.key)) return "'" + a.key + "' is not a key";
    if (!a.pad.empty() && !input::isPadName(a.pad)) return "'" + a.pad + "' is not a gamepad input";
    for (const std::string& in : a.also)
        if (!input::isInputName(in)) return "'" + in + "' is neither a key nor a gamepad input";
    return "";
}

bool ControlsConfig::read(const JsonDocument& doc, LoadErrors& errors) {
    const JsonValue* list = doc.root().find("actions");
    if (!list || !list->isArray()) {
        errors.add(
            doc.fault(list ? list : &doc.root(), "", "actions", "expected a list of actions"));
        return false;
    }
    bool ok = true;
    std::set<std::string> names;
    for (size_t i = 0; i < list->size(); ++i) {
        const JsonValue& entry = (*list)[i];
        const std::string where = "actions[" + std::to_string(i) + "]";
        if (!entry.isObject()) {
            errors.add(doc.fault(&entry, "", where, "expected an action object"));
            ok = false;
            continue;
        }
        InputAction a;
        std::string label;
        // The chain stops at the first member of the wrong kind, so these four add at most one
        // fault per entry.
        bool read = text(doc, entry, "name", a.name, errors, where) &&
                    text(doc, entry, "key", a.key, errors, where) &&
                    text(doc, entry, "pad", a.pad, errors, where) &&
                    text(doc, entry, "where", a.where, errors, where);
        // The label keeps its case because it is shown to the player. One that is not a string
        // stays empty here and is reported by check() as "no label".
        if (const JsonValue* l = entry.find("label"); l && l->isString()) a.label = l->asString();
        if (const JsonValue* also = entry.find("also")) {
            const bool texts =
                also->isArray() && std::all_of(also->begin(), also->end(),
                                               [](const JsonValue& v) { return v.isString(); });
            if (texts) {
                for (const JsonValue& in : *also) a.also.push_back(input::lowered(in.asString()));
            } else {
                errors.add(doc.fault(also, "", where + ".also", "expected a list of inputs"));
                read = false;
            }
        }
        // check() runs only on an entry that was read without fault, so a member already reported
        // is not complained about twice.
        std::string why = read ? check(a) : "";
        // The name is claimed only once the entry has passed every other rule; a faulty entry
        // therefore does not make a later one with its name a duplicate.
        if (read && why.empty() && !names.insert(a.name).second)
            why = "a second action named '" + a.name + "'";
        if (!why.empty()) errors.add(doc.fault(&entry, "", where, why));
        ok = ok && read && why.empty();
        // A faulty action is still appended, so the result of read(), not the length of `actions`,
        // tells whether the list is good.
        actions.push_back(std::move(a));
    }
    return ok;
}

}  // namespace gw
