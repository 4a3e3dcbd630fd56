/*
 * Re-parents its object once on waking, and leaves it alone when `parent` is empty or already its
 * parent.
 */
#include "engine/fx/AttachTo.h"

#include "engine/core/Transform.h"

namespace gw {

GW_COMPONENT(AttachTo);

void AttachTo::fields(Fields& f) {
    Component::fields(f);
    f("parent", parent);
}

void AttachTo::awake() {
    if (parent && parent.get() != transform().parent()) transform().setParent(parent.get(), false);
}

}  // namespace gw
