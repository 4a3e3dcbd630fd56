#pragma once

#include <memory>
#include <string>
#include <vector>
#include "engine/assets/JsonValue.h"

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace gw {

class GameObject;
struct ObjectNode;

// A component read from a file: made, its plain fields set, on no object yet.
struct ComponentNode {
    std::unique_ptr<Component> component;  // handed to the object when the tree is built
    Component* built = nullptr;            // the component, once built
    ObjectNode* owner = nullptr;
    std::string id;
    const JsonValue* source = nullptr;  // the entry it was read from, for fault lines
};

// An object read from a file, before any engine object exists for it.
struct ObjectNode {
    std::string name;
    std::string id;
    std::string tag = "Untagged";
    int32_t layer = 0;
    bool active = true;
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 scale{1.f};
    ObjectNode* parent = nullptr;
    std::vector<std::unique_ptr<ComponentNode>> components;
    std::vector<std::unique_ptr<ObjectNode>> children;
    const JsonValue* source = nullptr;  // the entry it was read from, for fault lines
    GameObject* built = nullptr;        // the engine object, once built

    // "/Level/Truck", from the file's root.
    std::string path() const;
    // Levels of objects from this one down, itself included.
    int height() const;
};

// What an id or a path in a file names: an object, or one component of it.
struct RefTarget {
    ObjectNode* object = nullptr;
    ComponentNode* component = nullptr;
};

// A reference field (or one element of a reference list) of a component, resolved to
// another node of the same tree; set on the built objects once they all exist.
struct NodeRef {
    ComponentNode* owner = nullptr;
    int field = 0;     // index in the owner's declared fields
    int element = -1;  // index in a list field; -1 for a single reference
    FieldKind kind = FieldKind::ObjectRef;
    // ObjectRef: the object. ComponentRef: the component, or the object's transform when
    // `component` is null.
    RefTarget target;
};

}  // namespace gw
