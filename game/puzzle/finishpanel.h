#pragma once

#include "game/puzzle/PuzzlePanel.h"

namespace gw {

// The puzzle finish panel's buttons: home (the menu), restart (the same level) and next.
class finishpanel final : public PuzzlePanel {
    GW_COMPONENT_DECL(finishpanel)

public:
    void methods(Methods& m) override;

    void homeBtn();
    void restartBtn();
    // The next level is stored and loaded; after the last one, a random one of the others.
    void nextBtn();

    // The level after `level`: level + 1, or after the last level a uniformly random one of
    // 0..6.
    static int32_t nextLevel(int32_t level);
};

}  // namespace gw
