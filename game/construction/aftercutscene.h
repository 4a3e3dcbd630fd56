#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"

namespace gw {

// Sits in the paver level's end cutscene: the level finishes 10 s after the cutscene first
// becomes active.
class aftercutscene final : public Component {
    GW_COMPONENT_DECL(aftercutscene)

public:
    void start() override { startCoroutine(finish()); }

private:
    Coroutine finish();
};

}  // namespace gw
