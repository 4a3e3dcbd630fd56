/*
 * Lists the sprite's fields for a Fields visitor and works out its 2D draw order.
 */
#include "engine/graphics/SpriteRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/SortingGroup.h"

namespace gw {

GW_COMPONENT(SpriteRenderer);

void SpriteRenderer::fields(Fields& f) {
    Component::fields(f);
    f.asset("sprite", sprite, AssetKind::Sprite);
    f("color", color)("size", size)("offset", offset)("outline", outline)("sortingOrder",
                                                                          sortingOrder);
}

SpriteOrder SpriteRenderer::drawOrder() const {
    const SortingGroup* group = gameObject().getComponentInParent<SortingGroup>();
    // A sprite of order 5 gives {5, 0} alone, but {2, 5} inside a group of order 2.
    if (!group) return {sortingOrder, 0};
    return {group->sortingOrder, sortingOrder};
}

}  // namespace gw
