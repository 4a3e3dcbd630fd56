#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"

namespace gw {

// A scene's rules for its 2D colliders, in force while the component is enabled: colliders on
// one of `layersIgnoringThemselves` raise no contacts with each other (Physics2DWorld).
class Physics2DSettings final : public Component {
    GW_COMPONENT_DECL(Physics2DSettings)

public:
    std::vector<int32_t> layersIgnoringThemselves;  // 0..31

    void fields(Fields& f) override;
    void validate(ValidationContext& v) const override;
    void onEnable() override;
    void onDisable() override;
};

}  // namespace gw
