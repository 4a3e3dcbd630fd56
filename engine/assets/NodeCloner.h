#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>
#include "engine/assets/JsonValue.h"

#include "engine/assets/ObjectNode.h"

namespace gw {

class ObjectFile;

// A fresh copy of a prefab's nodes: new components with every declared field copied, and the
// prefab's references and ids pointing into the copy.
struct ClonedNodes {
    std::unique_ptr<ObjectNode> root;
    std::vector<NodeRef> refs;
    std::vector<std::pair<std::string, RefTarget>> ids;
};

class NodeCloner {
public:
    // Copies the one root of `prefab`. Every node of the copy names `source` (the instance
    // entry) as where it was read, so faults found on it point at the instance.
    static ClonedNodes clone(const ObjectFile& prefab, const JsonValue* source);
};

}  // namespace gw
