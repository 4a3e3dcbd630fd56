/*
 * Adds the outline's colour and reach to the base component's fields.
 */
#include "engine/ui/Outline.h"

namespace gw {

GW_COMPONENT(Outline);

void Outline::fields(Fields& f) {
    Component::fields(f);
    f("effectColor", effectColor)("effectDistance", effectDistance);
}

}  // namespace gw
