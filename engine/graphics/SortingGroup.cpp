/*
 * Offers the group's order to a Fields visitor after the base fields.
 */
#include "engine/graphics/SortingGroup.h"

namespace gw {

GW_COMPONENT(SortingGroup);

void SortingGroup::fields(Fields& f) {
    Component::fields(f);
    f("sortingOrder", sortingOrder);
}

}  // namespace gw
