#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace gw {

// Dump-truck levels (indices 5 and 14): once the dump button is pressed, fills the level's bar
// in five steps of 0.2 every 0.5 s, so it is full a second before the level finishes.
class cutscenecompletionbar final : public Component {
    GW_COMPONENT_DECL(cutscenecompletionbar)

public:
    void update() override;

    static constexpr int kSteps = 5;
    static constexpr float kStep = 0.2f;

private:
    Coroutine fill();
};

}  // namespace gw
