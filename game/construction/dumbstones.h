#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace gw {

class gamemanager;

// Crane level (index 7), on the truck's load bed: each bucket load delivered after a pick-up
// counts once; the first ends the button tutorial, the second finishes the level 2 s later.
class dumbstones final : public Component {
    GW_COMPONENT_DECL(dumbstones)

public:
    bool one = false;  // the first delivery has been made

    void fields(Fields& f) override { f("one", one); }
    void onTriggerEnter(Collider& other) override;

    static constexpr int32_t kLoads = 2;
    static constexpr const char* kFullText = "The truck is full: nothing more to load. Well done!";

private:
    void firstDelivery(gamemanager& gm);
    Coroutine finish();
};

}  // namespace gw
