/*
 * Lists the tint and the pointer flag that derived graphics such as Image pass on.
 */
#include "engine/ui/Graphic.h"

namespace gw {

void Graphic::fields(Fields& f) {
    f("color", color)("raycastTarget", raycastTarget);
}

}  // namespace gw
