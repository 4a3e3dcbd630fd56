/*
 * Walks the node tree: path climbs the parent links, putting each name in front, and height
 * recurses through the children.
 */
#include "engine/assets/ObjectNode.h"

#include <algorithm>

namespace gw {

std::string ObjectNode::path() const {
    std::string p;
    for (const ObjectNode* n = this; n; n = n->parent) p = "/" + n->name + p;
    return p;
}

int ObjectNode::height() const {
    int below = 0;
    for (const auto& c : children) below = std::max(below, c->height());
    return below + 1;
}

}  // namespace gw
