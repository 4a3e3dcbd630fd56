#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace gw {

// Stone level (index 10): the first time the grip crane comes by, a hint shows for 2 s; then
// the trigger removes itself.
class texttrigger final : public Component {
    GW_COMPONENT_DECL(texttrigger)

public:
    void onTriggerEnter(Collider& other) override;

private:
    Coroutine hint();
};

}  // namespace gw
