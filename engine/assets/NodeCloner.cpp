/*
 * Copies a prefab's node tree with its components, references and ids, leaving the template as it
 * was. The tree is copied first while a map records which copy stands for which original;
 * references and ids are then rewritten through that map, since a reference may point at a node
 * copied after its owner.
 */
#include "engine/assets/NodeCloner.h"

#include <unordered_map>

#include "engine/assets/ObjectFile.h"
#include "engine/core/FieldList.h"

namespace gw {

namespace {

using NodeMap = std::unordered_map<const void*, void*>;

// Template components hold no references (those live in NodeRefs), so nothing is remapped.
Object* keep(Object* target, void*) {
    return target;
}

std::unique_ptr<ComponentNode> cloneComponent(const ComponentNode& src, ObjectNode* owner,
                                              const JsonValue* source) {
    auto c = std::make_unique<ComponentNode>();
    // The visitor needs a mutable component (it hands out member pointers); this only reads.
    Component& from = *src.component;
    c->component = from.type().create();
    c->component->setEnabled(from.enabled());
    const std::vector<FieldInfo> a = fieldsOf(from);
    const std::vector<FieldInfo> b = fieldsOf(*c->component);
    // Both lists come from components of the same type, so equal indexes mean the same field.
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) copyField(a[i], b[i], &keep, nullptr);
    c->owner = owner;
    c->id = src.id;
    c->source = source;
    return c;
}

std::unique_ptr<ObjectNode> cloneNode(const ObjectNode& src, ObjectNode* parent,
                                      const JsonValue* source, NodeMap& map) {
    auto n = std::make_unique<ObjectNode>();
    n->name = src.name;
    n->id = src.id;
    n->tag = src.tag;
    n->layer = src.layer;
    n->active = src.active;
    n->position = src.position;
    n->rotation = src.rotation;
    n->scale = src.scale;
    n->parent = parent;
    n->source = source;
    map[&src] = n.get();
    for (const auto& c : src.components) {
        n->components.push_back(cloneComponent(*c, n.get(), source));
        map[c.get()] = n->components.back().get();
    }
    for (const auto& child : src.children)
        n->children.push_back(cloneNode(*child, n.get(), source, map));
    return n;
}

// The lookups throw std::out_of_range for a target that was not copied, so references must stay
// within the cloned tree.
RefTarget remap(const RefTarget& t, const NodeMap& map) {
    RefTarget out;
    if (t.object) out.object = static_cast<ObjectNode*>(map.at(t.object));
    if (t.component) out.component = static_cast<ComponentNode*>(map.at(t.component));
    return out;
}

}  // namespace

ClonedNodes NodeCloner::clone(const ObjectFile& prefab, const JsonValue* source) {
    NodeMap map;
    ClonedNodes out;
    // Only the first root is copied, and there must be one: front() on an empty list is undefined.
    out.root = cloneNode(*prefab.roots.front(), nullptr, source, map);
    out.refs.reserve(prefab.refs.size());
    for (const NodeRef& r : prefab.refs) {
        // Field and element carry over unchanged, as the cloned owner has the same type; only the
        // pointers need replacing.
        NodeRef copy = r;
        copy.owner = static_cast<ComponentNode*>(map.at(r.owner));
        copy.target = remap(r.target, map);
        out.refs.push_back(copy);
    }
    for (const auto& [id, target] : prefab.ids) out.ids.emplace_back(id, remap(target, map));
    return out;
}

}  // namespace gw
