/*
 * Writes live object trees as scene text. The Writer makes two passes before any output: the first
 * gives every object its path, the second visits the reference fields and gives an id to each
 * target that a path cannot reach. Only then is the JSON made, because a reference may point to an
 * object further on, and a target may be written before the reference to it is met. The maps hold
 * raw pointers, so the trees must not change between these steps.
 */
#include "engine/assets/SceneWriter.h"

#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/assets/FieldValueJson.h"
#include "engine/core/FieldList.h"
#include "engine/core/GameObject.h"

namespace gw {

// Keys come out in the order written (name first), as a person would write the file.
using json = nlohmann::ordered_json;

namespace {

// Widening 0.1f straight to double would print as 0.10000000149011612.
json number(float f) {
    return shortestDouble(f);
}

json vec(const Vec3& v) {
    return json::array({number(v.x), number(v.y), number(v.z)});
}

class Writer {
public:
    // All roots are indexed before the first target is named, since a field under one root may
    // refer to an object under another.
    explicit Writer(const std::vector<GameObject*>& roots) {
        for (GameObject* r : roots) index(*r, "", true, roots);
        for (const GameObject* o : order_) nameTargets(*o);
    }

    json objects(const std::vector<GameObject*>& roots) {
        json out = json::array();
        for (GameObject* r : roots) out.push_back(object(*r));
        return out;
    }

private:
    // A name a path can spell: not empty, no '/', and no "[...]" end to read as an index.
    static bool pathSafe(const std::string& name) {
        // The test for an empty name comes first because back() needs at least one character.
        return !name.empty() && name.find('/') == std::string::npos && name.back() != ']';
    }

    // "/A/B[1]": the [i] picks among siblings of one name, as the loader reads it.
    template <class List>
    void index(const GameObject& o, const std::string& parentPath, bool parentSafe,
               const List& siblings) {
        // Counts the earlier siblings of the same name. For children Wheel, Door, Wheel of /Car
        // the paths are /Car/Wheel, /Car/Door and /Car/Wheel[1]; the first of a name gets no
        // index.
        int same = 0;
        for (const auto& s : siblings) {
            const GameObject& sibling = toObject(s);
            if (&sibling == &o) break;
            if (sibling.name() == o.name()) same++;
        }
        std::string path = parentPath + "/" + o.name();
        if (same > 0) path.append("[").append(std::to_string(same)).append("]");
        // One unsafe name spoils the path of everything below it, so the flag is handed down.
        const bool safe = parentSafe && pathSafe(o.name());
        paths_[&o] = {path, safe};
        // Added before its children, so a parent precedes them in the order that decides the ids.
        order_.push_back(&o);
        for (Transform* c : o.transform().children())
            index(c->gameObject(), path, safe, o.transform().children());
    }
    static const GameObject& toObject(const GameObject* o) { return *o; }
    static const GameObject& toObject(const Transform* t) { return t->gameObject(); }

    // A component reference names an object and takes the first component of the field's
    // type on it; any other target gets an id, and so does an object no path can spell.
    void nameTargets(const GameObject& o) {
        for (const auto& c : o.components()) {
            // The transform is skipped here as in object(), which writes it under its own key and
            // not as a component.
            if (c.get() == &o.transform()) continue;
            for (const FieldInfo& f : fieldsOf(*c)) {
                const FieldKind kind = f.kind == FieldKind::List ? f.elementKind : f.kind;
                if (kind != FieldKind::ComponentRef && kind != FieldKind::ObjectRef) continue;
                forEachSlot(f, [&](void* slot) {
                    nameTarget(f, kind, static_cast<RefBase*>(slot)->object());
                });
            }
        }
    }

    // Calls fn with the address of the value itself for a single field, or of each element for a
    // list; an empty list makes no call.
    template <class Fn>
    static void forEachSlot(const FieldInfo& f, Fn fn) {
        if (f.kind != FieldKind::List) return fn(f.ptr);
        for (size_t i = 0; i < f.listOps->size(f.ptr); ++i) fn(f.listOps->at(f.ptr, i));
    }

    void nameTarget(const FieldInfo& f, FieldKind kind, Object* target) {
        auto* c = dynamic_cast<Component*>(target);
        // A null target ends as a null object, which is not in paths_, so it is passed over
        // together with targets outside the written trees.
        const GameObject* o = c ? &c->gameObject() : dynamic_cast<const GameObject*>(target);
        const auto path = paths_.find(o);
        if (path == paths_.end()) return;
        // True when naming the object is enough to find the target again. If a field accepts both
        // components A and B of an object, in that order, a reference to A is written by object,
        // while one to B needs an id.
        const bool byObject = kind == FieldKind::ObjectRef || dynamic_cast<Transform*>(c) ||
                              firstAccepted(f, *o) == c;
        // Ids are not removed, so size plus one is unused, and both kinds share the count: c1,
        // then o2, then c3. A target that already has an id keeps it.
        if (!byObject && !ids_.count(c))
            ids_[c] = std::string("c").append(std::to_string(ids_.size() + 1));
        if (byObject && !path->second.safe && !ids_.count(o))
            ids_[o] = std::string("o").append(std::to_string(ids_.size() + 1));
    }

    // Must pick the component the loader would pick; otherwise a reference written by path would
    // come back pointing to another one.
    static Component* firstAccepted(const FieldInfo& f, const GameObject& o) {
        for (const auto& c : o.components())
            if (c.get() != &o.transform() && f.accepts(c.get())) return c.get();
        return nullptr;
    }

    // Values equal to the defaults of ObjectNode are left out, so a plain object is just its name.
    // Children are written in the order index() counted them, which the [i] in paths depends on.
    json object(const GameObject& o) {
        json j;
        j["name"] = o.name();
        if (const auto id = ids_.find(&o); id != ids_.end()) j["id"] = id->second;
        if (o.tag() != "Untagged") j["tag"] = o.tag();
        if (o.layer() != 0) j["layer"] = o.layer();
        if (!o.activeSelf()) j["active"] = false;
        const Transform& t = o.transform();
        json tj = json::object();
        if (t.localPosition() != Vec3(0.f)) tj["position"] = vec(t.localPosition());
        // Compared as a quaternion but written as three Euler angles.
        if (t.localRotation() != Quat(1.f, 0.f, 0.f, 0.f))
            tj["rotation"] = vec(t.localEulerAngles());
        if (t.localScale() != Vec3(1.f)) tj["scale"] = vec(t.localScale());
        if (!tj.empty()) j["transform"] = tj;
        json components = json::array();
        for (const auto& c : o.components())
            if (c.get() != &t) components.push_back(component(*c));
        if (!components.empty()) j["components"] = components;
        json children = json::array();
        for (Transform* c : t.children()) children.push_back(object(c->gameObject()));
        if (!children.empty()) j["children"] = children;
        return j;
    }

    // Unlike the object's own settings, fields are written even at their default values, and
    // "fields" is there even when empty.
    json component(Component& c) {
        json j;
        j["type"] = c.type().name;
        if (const auto id = ids_.find(&c); id != ids_.end()) j["id"] = id->second;
        if (!c.enabled()) j["enabled"] = false;
        json fields = json::object();
        for (const FieldInfo& f : fieldsOf(c)) {
            if (f.kind != FieldKind::List) {
                fields[f.name] = value(f, f.kind, f.ptr);
                continue;
            }
            json list = json::array();
            forEachSlot(f, [&](void* slot) { list.push_back(value(f, f.elementKind, slot)); });
            fields[f.name] = list;
        }
        j["fields"] = fields;
        return j;
    }

    // The kind is passed separately because a list element has the field's elementKind, not the
    // kind List.
    json value(const FieldInfo& f, FieldKind kind, void* p) {
        if (kind == FieldKind::ObjectRef || kind == FieldKind::ComponentRef)
            return reference(static_cast<RefBase*>(p)->object());
        return plainFieldValue<json>(f, kind, p);
    }

    // A component's own id is tried first, as it is the most exact; then the object's id, then its
    // path. A target inside the trees whose path is unsafe was given an id by nameTarget, so its
    // path text is not used here. Anything outside the trees becomes null.
    json reference(Object* target) {
        if (!target) return nullptr;
        if (const auto id = ids_.find(target); id != ids_.end()) return "@" + id->second;
        if (auto* c = dynamic_cast<Component*>(target)) target = &c->gameObject();
        if (const auto id = ids_.find(target); id != ids_.end()) return "@" + id->second;
        const auto path = paths_.find(dynamic_cast<const GameObject*>(target));
        return path == paths_.end() ? json(nullptr) : json(path->second.text);
    }

    struct Path {
        std::string text;
        bool safe;  // every name on it can be spelled in a path
    };
    std::unordered_map<const GameObject*, Path> paths_;
    std::vector<const GameObject*> order_;  // tree order, so ids come out the same every time
    std::unordered_map<const Object*, std::string> ids_;  // targets written as "@id"
};

}  // namespace

// The same roots, in the same order, go to both the constructor and objects(), so the paths and
// indexes match what is written.
std::string SceneWriter::write(const std::vector<GameObject*>& roots) {
    Writer w(roots);
    json scene;
    scene["objects"] = w.objects(roots);
    return scene.dump(2) + "\n";
}

}  // namespace gw
