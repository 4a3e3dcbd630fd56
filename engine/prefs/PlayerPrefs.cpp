/*
 * Holds the current store's pointer, unowned; while null, calls share one lazily made in-memory
 * store.
 */
#include "engine/prefs/PlayerPrefs.h"

namespace gw {

namespace {
Prefs* gStore = nullptr;
}  // namespace

void PlayerPrefs::use(Prefs* store) { gStore = store; }

Prefs& PlayerPrefs::store() {
    if (gStore) return *gStore;
    static Prefs fallback = Prefs::inMemory();
    return fallback;
}

}  // namespace gw
