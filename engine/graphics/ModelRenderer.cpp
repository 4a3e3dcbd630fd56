/*
 * Turns a model's node tree into game objects, and separately checks objects declared by hand
 * against that tree. On awake the tree comes from the Models cache and build() walks it from the
 * roots down, so a parent's object exists before its children look for theirs. validate() asks for
 * the model whole, and checkDeclared() then walks the declared objects instead, looking up a node
 * for each. Both walks pair objects with nodes by name, which is why names must be unique.
 */
#include "engine/graphics/ModelRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/ValidationContext.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/Models.h"

namespace gw {

GW_COMPONENT(ModelRenderer);

namespace {

// How far a declared part may sit from its node: half a millimetre, the precision files keep.
constexpr float kPositionTolerance = 5e-4f;

std::string text(const Vec3& v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.3f, %.3f, %.3f)", v.x, v.y, v.z);
    return buf;
}

std::string nodeNames(const ModelData& data, const std::vector<int>& nodes) {
    std::string list;
    for (int n : nodes)
        list += (list.empty() ? "" : ", ") + data.nodes[static_cast<size_t>(n)].name;
    return list.empty() ? "none" : list;
}

const std::vector<int>& childrenOf(const ModelData& data, int node) {
    return node < 0 ? data.roots : data.nodes[static_cast<size_t>(node)].children;
}

// Each object declared below `object` (standing for `node`, -1 the model's root) against the
// nodes there.
void checkDeclared(ValidationContext& v, const ModelData& data, const std::string& model,
                   const GameObject& object, int node) {
    const std::vector<int>& nodes = childrenOf(data, node);
    for (Transform* child : object.transform().children()) {
        const GameObject& part = child->gameObject();
        int match = -1;
        // There is no break, so the last node of that name wins; validate() has reported
        // duplicates by then.
        for (int n : nodes)
            if (data.nodes[static_cast<size_t>(n)].name == part.name()) match = n;
        if (match < 0) {
            v.fault("model", part.path() + " is not a node of " + model +
                                 " (the nodes there: " + nodeNames(data, nodes) + ")");
            // With no node to stand for, the part's own children have nothing to be compared with
            // and are skipped.
            continue;
        }
        const Vec3& at = data.nodes[static_cast<size_t>(match)].position;
        // Only the position is compared; rotation and scale may differ. A part 0.0004 away from
        // its node passes, one 0.001 away is a fault.
        if (glm::length(child->localPosition() - at) > kPositionTolerance)
            v.fault("model", part.path() + " is at " + text(child->localPosition()) +
                                 " but its node in " + model + " is at " + text(at));
        checkDeclared(v, data, model, part, match);
    }
}

}  // namespace

void ModelRenderer::fields(Fields& f) {
    Component::fields(f);
    f.asset("model", model, AssetKind::Model);
    f("color", color)("castShadows", castShadows)("receiveShadows", receiveShadows);
}

void ModelRenderer::awake() {
    if (model.path.empty()) return;
    std::string error;
    const std::shared_ptr<const ModelData> data = Models::tree(model.path, error);
    if (!data) {
        Log::warning("model of " + gameObject().path() + ": " + error + "; nothing is drawn");
        return;
    }
    for (int root : data->roots) build(*data, root, transform());
}

void ModelRenderer::build(const ModelData& data, int index, Transform& parent) {
    const ModelNode& node = data.nodes[static_cast<size_t>(index)];
    // A second sibling of the same name would find the first one's object here, and its mesh would
    // then be skipped below.
    Transform* object = parent.find(node.name);
    if (!object) {
        object = &engine().createObject(node.name, &parent)->transform();
        object->setLocalPosition(node.position);
        object->setLocalRotation(node.rotation);
        object->setLocalScale(node.scale);
    }
    GameObject& go = object->gameObject();
    // A negative mesh index marks a node without geometry. It still has an object, which its
    // children need as their parent.
    if (node.mesh >= 0 && !go.getComponent<MeshRenderer>()) {
        auto* r = go.addComponent<MeshRenderer>();
        r->model = model;
        r->node = node.name;
        r->color = color;
        r->castShadows = castShadows;
        r->receiveShadows = receiveShadows;
    }
    for (int child : node.children) build(data, child, *object);
}

void ModelRenderer::validate(ValidationContext& v) const {
    if (model.path.empty()) return;
    // check() has already reported why a model cannot be read, so null just ends the work.
    const std::shared_ptr<const ModelData> data = Models::check(v, "model", model.path);
    if (!data) return;
    std::vector<std::string> names;
    for (const ModelNode& n : data->nodes) {
        // Looks across the whole model, not just among siblings, because build() gives
        // MeshRenderer the bare node name. A name used three times gives two faults.
        if (std::find(names.begin(), names.end(), n.name) != names.end())
            v.fault("model", model.path + " has two nodes called \"" + n.name +
                                 "\"; parts are found by their names");
        names.push_back(n.name);
    }
    checkDeclared(v, *data, model.path, gameObject(), -1);
}

}  // namespace gw
