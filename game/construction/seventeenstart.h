#pragma once

#include "engine/core/Component.h"

namespace gw {

// Sand level (index 16): the fixed camera rides on the sand thrower instead of the follow
// camera, and the sand thrower is held to a crawl.
class seventeenstart final : public Component {
    GW_COMPONENT_DECL(seventeenstart)

public:
    void start() override;

    static constexpr int32_t kCrawl = 1;
};

}  // namespace gw
