/*
 * Keeps one installed accessor and calls it anew on each reach().
 */
#include "game/services/AdFacadeLink.h"

namespace {
AdFacadeLink* (*gReach)() = nullptr;
}  // namespace

void AdFacadeLink::install(AdFacadeLink* (*reach)()) {
    gReach = reach;
}

AdFacadeLink* AdFacadeLink::reach() {
    return gReach ? gReach() : nullptr;
}
