#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace gw {

class puzzleUImanager;

// What the three panels of the puzzle scene share: the manager `p`, taken from the live one
// when the panel first becomes active, which their buttons forward to.
class PuzzlePanel : public Component {
public:
    Ref<puzzleUImanager> p;

    void fields(Fields& f) override;
    void awake() override;

protected:
    // The manager, or null with an error line naming the button when the scene has none.
    puzzleUImanager* manager(const char* button) const;
};

}  // namespace gw
