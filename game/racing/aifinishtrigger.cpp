/*
 * Reports the opponent's finish as a loss: the shared helper checks tag and once flag, then
 * failFunc runs if a manager is found.
 */
#include "game/racing/aifinishtrigger.h"

#include "game/racing/FinishVolume.h"
#include "game/racing/RaceTags.h"
#include "game/racing/racinggamemanager.h"

namespace gw {

GW_COMPONENT(aifinishtrigger);

void aifinishtrigger::fields(Fields& f) {
    f("once", once);
}

void aifinishtrigger::onTriggerEnter(Collider& other) {
    if (!finishvolume::firstEntry(once, other, racetags::kOpponent)) return;
    if (racinggamemanager* race = finishvolume::manager(*this)) race->failFunc();
}

}  // namespace gw
