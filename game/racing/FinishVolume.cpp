/*
 * Helpers for the volumes that watch for a car's finish: one admits the first collider with a
 * given tag, leaving the caller's flag set for other tags, and one finds the race manager to tell.
 */
#include "game/racing/FinishVolume.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "game/racing/racinggamemanager.h"

namespace gw::finishvolume {

bool firstEntry(bool& once, const Collider& other, const char* tag) {
    if (!once || !other.gameObject().compareTag(tag)) return false;
    once = false;
    return true;
}

racinggamemanager* manager(const Component& volume) {
    racinggamemanager* race = racinggamemanager::instance();
    if (!race)
        Log::error(volume.type().name + " " + volume.gameObject().path() +
                   ": no race manager to tell");
    return race;
}

}  // namespace gw::finishvolume
