#include "engine/prefs/Persist.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace gw {

void persistData() {
#ifdef __EMSCRIPTEN__
    // The page's script copies the folder to IndexedDB, one copy at a time (web/pre.js).
    EM_ASM({
        if (Module["gwPersist"]) Module["gwPersist"]();
    });
#endif
}

}  // namespace gw
