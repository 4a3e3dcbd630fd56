/*
 * Turns a node tree into engine objects in two passes: the first creates objects and components
 * and notes their addresses in the nodes' built pointers, the second reads those pointers to fill
 * in the references. The first must be complete before the second starts, as a reference may point
 * at an object built later than its owner.
 */
#include "engine/assets/NodeBuilder.h"

#include "engine/core/Engine.h"
#include "engine/core/FieldList.h"

namespace gw {

namespace {

GameObject* buildNode(Engine& engine, ObjectNode& node, Transform* parent) {
    GameObject* o = engine.createObject(node.name, parent);
    o->setTag(node.tag);
    o->setLayer(node.layer);
    o->setActive(node.active);
    Transform& t = o->transform();
    t.setLocalPosition(node.position);
    t.setLocalRotation(node.rotation);
    t.setLocalScale(node.scale);
    node.built = o;
    for (auto& c : node.components) {
        // Taken before the move below, which leaves the node's own pointer empty.
        c->built = c->component.get();
        o->addComponent(std::move(c->component));
    }
    for (auto& child : node.children) buildNode(engine, *child, &t);
    return o;
}

// Without a target component, a reference that is not an ObjectRef resolves to the target object's
// transform.
Object* targetOf(const NodeRef& r) {
    if (r.kind == FieldKind::ObjectRef) return r.target.object->built;
    if (r.target.component) return r.target.component->built;
    return &r.target.object->built->transform();
}

void setRefs(const std::vector<NodeRef>& refs) {
    const ComponentNode* owner = nullptr;
    std::vector<FieldInfo> fields;
    for (const NodeRef& r : refs) {
        // References come grouped by owner, so each owner's fields are listed once.
        if (r.owner != owner) {
            owner = r.owner;
            fields = fieldsOf(*owner->built);
        }
        const FieldInfo& f = fields[r.field];
        // A negative element means the field itself holds the reference; otherwise it indexes the
        // field's list, so 2 picks the third entry.
        void* slot = r.element < 0 ? f.ptr : f.listOps->at(f.ptr, r.element);
        static_cast<RefBase*>(slot)->reset(targetOf(r));
    }
}

}  // namespace

std::vector<GameObject*> NodeBuilder::build(Engine& engine,
                                            std::vector<std::unique_ptr<ObjectNode>>& roots,
                                            const std::vector<NodeRef>& refs, Transform* parent) {
    std::vector<GameObject*> built;
    built.reserve(roots.size());
    for (auto& r : roots) built.push_back(buildNode(engine, *r, parent));
    setRefs(refs);
    return built;
}

}  // namespace gw
