#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace gw {

// Small-stone level (index 4): counts the stones pushed into its volume, ten per cent each,
// and finishes the level 2 s after the tenth.
class endTrigger final : public Component {
    GW_COMPONENT_DECL(endTrigger)

public:
    bool once = false;

    void fields(Fields& f) override { f("once", once); }
    void onTriggerEnter(Collider& other) override;

    static constexpr int kStones = 10;

private:
    Coroutine finish();
};

}  // namespace gw
