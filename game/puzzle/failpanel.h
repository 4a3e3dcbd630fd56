#pragma once

#include "game/puzzle/PuzzlePanel.h"

namespace gw {

// The puzzle fail panel's buttons: home (the menu) and restart (the same level).
class failpanel final : public PuzzlePanel {
    GW_COMPONENT_DECL(failpanel)

public:
    void methods(Methods& m) override;

    void homeBtn();
    void restartBtn();
};

}  // namespace gw
