#pragma once

#include "engine/core/Component.h"

// The way home from a scene whose mode is still to come: its one method loads the menu scene.
class BackToMenu final : public gw::Component {
    GW_COMPONENT_DECL(BackToMenu)

public:
    void methods(gw::Methods& m) override;
    void homeBtn();

    static constexpr int kMenuScene = 1;
};
