/*
 * Turns live game state into JSON, either one member looked up from a dotted path or a whole
 * object with its components. Both routes share one conversion of a declared field, which reads
 * the field's memory according to its kind and goes through the list operations for lists. The
 * member lookup splits the path, tries the values that come from getters, falls back to the
 * component's declared fields, and then narrows the result with whatever parts of the path remain.
 */
#include "engine/automation/FieldJson.h"

#include "engine/assets/FieldValueJson.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/FieldList.h"
#include "engine/core/GameObject.h"

namespace gw {

namespace {

using nlohmann::json;

json vec(const Vec3& v) {
    return json::array({v.x, v.y, v.z});
}

json valueToJson(FieldKind kind, void* p, const FieldInfo& f) {
    if (kind != FieldKind::ObjectRef && kind != FieldKind::ComponentRef)
        return plainFieldValue<json>(f, kind, p);
    Object* o = static_cast<RefBase*>(p)->object();
    if (!o) return nullptr;
    if (auto* g = dynamic_cast<GameObject*>(o)) return g->path();
    // Whatever is not a GameObject is cast to Component unchecked, so a reference field may hold
    // only these two sorts of object.
    auto* c = static_cast<Component*>(o);
    return c->gameObject().path() + ":" + c->type().name;
}

// Picks ".x", ".y", ".z", ".w" or a list index out of a value.
bool subscript(json& value, const std::string& part) {
    static const std::string axes = "xyzw";
    size_t index = 0;
    if (part.size() == 1 && axes.find(part[0]) != std::string::npos) {
        index = axes.find(part[0]);
    } else if (!part.empty() && part.find_first_not_of("0123456789") == std::string::npos) {
        index = std::stoul(part);
    } else {
        return false;
    }
    // The size check also refuses an axis the vector lacks: w is index 3, so it fails on a
    // three-number position. Numbers, strings and null have no parts at all.
    if (!value.is_array() || index >= value.size()) return false;
    // The element is part of value, so it is copied out before the assignment discards the array
    // that holds it.
    json picked = value[index];
    value = std::move(picked);
    return true;
}

// What a sound is doing now, beside its declared fields.
bool readAudioSource(GameObject& o, const std::string& field, json& out) {
    const AudioSource* a = o.getComponent<AudioSource>();
    if (!a) return false;
    if (field == "isPlaying")
        out = a->isPlaying();
    else if (field == "volume")
        out = a->volume();
    else if (field == "pitch")
        out = a->pitch();
    else if (field == "playCount")
        out = a->playCount();
    else
        return false;
    return true;
}

// False means only that no getter matched. readMember then searches the declared fields, which is
// how an AudioSource field not listed above is still found.
bool readBuiltIn(GameObject& o, const std::string& comp, const std::string& field, json& out) {
    if (comp == "GameObject") {
        if (field == "active")
            out = o.activeInHierarchy();
        else if (field == "activeSelf")
            out = o.activeSelf();
        else if (field == "name")
            out = o.name();
        else if (field == "tag")
            out = o.tag();
        else if (field == "layer")
            out = o.layer();
        else
            return false;
        return true;
    }
    if (comp == "AudioSource") return readAudioSource(o, field, out);
    if (comp != "Transform") return false;
    const Transform& t = o.transform();
    if (field == "position")
        out = vec(t.position());
    else if (field == "localPosition")
        out = vec(t.localPosition());
    else if (field == "eulerAngles")
        out = vec(t.eulerAngles());
    else if (field == "localEulerAngles")
        out = vec(t.localEulerAngles());
    else if (field == "localScale")
        out = vec(t.localScale());
    else
        return false;
    return true;
}

}  // namespace

json fieldToJson(const FieldInfo& f) {
    if (f.kind != FieldKind::List) return valueToJson(f.kind, f.ptr, f);
    json arr = json::array();
    const size_t n = f.listOps->size(f.ptr);
    for (size_t i = 0; i < n; ++i)
        arr.push_back(valueToJson(f.elementKind, f.listOps->at(f.ptr, i), f));
    return arr;
}

bool readMember(GameObject& object, const std::string& member, json& value, std::string& error) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t dot = member.find('.', start);
        // For the last part dot is npos, and npos - start is at least the length that remains, so
        // substr takes the rest of the string.
        parts.push_back(member.substr(start, dot - start));
        if (dot == std::string::npos) break;
        start = dot + 1;
    }
    if (parts.size() < 2) {
        error = "'" + member + "' is not COMPONENT.FIELD";
        return false;
    }
    const std::string& comp = parts[0];
    const std::string& field = parts[1];
    bool found = readBuiltIn(object, comp, field, value);
    if (!found) {
        Component* c = object.getComponent(comp);
        if (!c) {
            error = object.path() + " has no " + comp;
            return false;
        }
        for (const FieldInfo& f : fieldsOf(*c))
            if (field == f.name) {
                value = fieldToJson(f);
                found = true;
                break;
            }
        if (!found) {
            error = comp + " has no field '" + field + "'";
            return false;
        }
    }
    // Each part narrows value in place: with a list of vectors, parts 2 and y pick the third
    // vector, then its second number. On failure value keeps what was reached so far, and the
    // message prints that.
    for (size_t i = 2; i < parts.size(); ++i)
        if (!subscript(value, parts[i])) {
            error = "'" + member + "': no part '" + parts[i] + "' in " + value.dump();
            return false;
        }
    return true;
}

json describeObject(GameObject& o) {
    json d;
    d["path"] = o.path();
    d["active"] = o.activeInHierarchy();
    d["activeSelf"] = o.activeSelf();
    d["tag"] = o.tag();
    d["layer"] = o.layer();
    d["position"] = vec(o.transform().position());
    d["eulerAngles"] = vec(o.transform().eulerAngles());
    json comps = json::object();
    for (const auto& c : o.components()) {
        // The pose is already reported at the top level, so Transform is left out of the
        // components.
        if (dynamic_cast<Transform*>(c.get())) continue;
        json fields = json::object();
        for (const FieldInfo& f : fieldsOf(*c)) fields[f.name] = fieldToJson(f);
        comps[c->type().name] = std::move(fields);
    }
    d["components"] = std::move(comps);
    return d;
}

}  // namespace gw
