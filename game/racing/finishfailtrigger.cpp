/*
 * Reports the player's finish as a win: the shared helper checks tag and once flag, then
 * finishfunct runs if a manager is found.
 */
#include "game/racing/finishfailtrigger.h"

#include "game/racing/FinishVolume.h"
#include "game/racing/RaceTags.h"
#include "game/racing/racinggamemanager.h"

namespace gw {

GW_COMPONENT(finishfailtrigger);

void finishfailtrigger::fields(Fields& f) {
    f("once", once);
}

void finishfailtrigger::onTriggerEnter(Collider& other) {
    if (!finishvolume::firstEntry(once, other, racetags::kPlayer)) return;
    if (racinggamemanager* race = finishvolume::manager(*this)) race->finishfunct();
}

}  // namespace gw
