/*
 * Looks up the live level manager once at wake and hands it to the panels' buttons, logging the
 * panel type and button when it is missing.
 */
#include "game/puzzle/PuzzlePanel.h"

#include <string>

#include "engine/core/Log.h"
#include "game/puzzle/puzzleUImanager.h"

namespace gw {

void PuzzlePanel::fields(Fields& f) {
    Component::fields(f);
    f("p", p);
}

void PuzzlePanel::awake() {
    p = puzzleUImanager::instance();
}

puzzleUImanager* PuzzlePanel::manager(const char* button) const {
    if (!p) Log::error(std::string(type().name) + "." + button + ": no puzzle level manager");
    return p.get();
}

}  // namespace gw
