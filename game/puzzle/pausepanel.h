#pragma once

#include "game/puzzle/PuzzlePanel.h"

namespace gw {

// The puzzle pause panel's buttons: resume, home (the menu) and restart (the same level).
class pausepanel final : public PuzzlePanel {
    GW_COMPONENT_DECL(pausepanel)

public:
    void methods(Methods& m) override;

    void resumeBtnFunc();
    void homeBtnfunc();
    void restartBtnFunc();
};

}  // namespace gw
