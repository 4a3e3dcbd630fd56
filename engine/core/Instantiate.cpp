// The copy half of Engine: deep copies of an object tree with its declared fields.
#include <unordered_map>

#include "engine/core/Engine.h"
#include "engine/core/FieldList.h"

namespace gw {

namespace {
using CopyMap = std::unordered_map<const Object*, Object*>;

// A target outside the source tree has no pair and is returned unchanged, so the copy shares it
// with the source.
Object* remapInto(Object* target, void* ctx) {
    const auto& map = *static_cast<CopyMap*>(ctx);
    auto it = map.find(target);
    return it == map.end() ? target : it->second;
}

// Makes the copy's objects and components (no field values yet), recording the pairs.
GameObject* copyStructure(Engine& engine, const GameObject& src, Transform* parent, CopyMap& map) {
    GameObject* dst = engine.createObject(src.name(), parent);
    dst->setTag(src.tag());
    dst->setLayer(src.layer());
    dst->setActive(src.activeSelf());
    const Transform& st = src.transform();
    Transform& dt = dst->transform();
    dt.setLocalPosition(st.localPosition());
    dt.setLocalRotation(st.localRotation());
    dt.setLocalScale(st.localScale());
    map[&src] = dst;
    map[&st] = &dt;
    for (const auto& c : src.components()) {
        // The new object already made its own transform in its constructor, and its values were
        // set above.
        if (c.get() == &st) continue;
        Component* copy = dst->addComponent(c->type());
        copy->setEnabled(c->enabled());
        map[c.get()] = copy;
    }
    for (Transform* child : st.children()) copyStructure(engine, child->gameObject(), &dt, map);
    return dst;
}
}  // namespace

GameObject* Engine::instantiate(const GameObject& source, Transform* parent) {
    CopyMap map;
    holdLifecycle();
    GameObject* root = copyStructure(*this, source, parent, map);
    // Fields are copied only once the map is complete, since a reference may lead to a part built
    // later, such as a first child's field that points to the second child.
    for (const auto& [from, to] : map) {
        auto* src = dynamic_cast<Component*>(const_cast<Object*>(from));
        // Objects and transforms are in the map as targets for references; their own values were
        // set by copyStructure.
        if (!src || dynamic_cast<Transform*>(src)) continue;
        auto* dst = static_cast<Component*>(to);
        const std::vector<FieldInfo> a = fieldsOf(*src);
        const std::vector<FieldInfo> b = fieldsOf(*dst);
        for (size_t i = 0; i < a.size() && i < b.size(); ++i) copyField(a[i], b[i], &remapInto, &map);
    }
    releaseLifecycle({root});
    return root;
}

GameObject* Engine::instantiate(const GameObject& source, const Vec3& position, const Quat& rotation,
                                Transform* parent) {
    // The holds nest: starting from 0 the count goes 1, 2, back to 1 and then 0, so nothing of the
    // copy wakes before the root has its position and rotation.
    holdLifecycle();
    GameObject* root = instantiate(source, parent);
    root->transform().setPositionAndRotation(position, rotation);
    releaseLifecycle({root});
    return root;
}

}  // namespace gw
