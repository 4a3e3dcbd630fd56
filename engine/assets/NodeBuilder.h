#pragma once

#include <memory>
#include <vector>

#include "engine/assets/ObjectNode.h"

namespace gw {

class Engine;
class Transform;

// Makes the engine objects of a node tree: objects, then their components (moved out of the
// nodes, so a tree is built once), then the references between them. Call it with the
// engine's lifecycle held, so nothing wakes before the whole tree is there.
class NodeBuilder {
public:
    // Returns the built roots, in order, under `parent` (or as roots of the scene).
    static std::vector<GameObject*> build(Engine& engine,
                                          std::vector<std::unique_ptr<ObjectNode>>& roots,
                                          const std::vector<NodeRef>& refs,
                                          Transform* parent = nullptr);
};

}  // namespace gw
