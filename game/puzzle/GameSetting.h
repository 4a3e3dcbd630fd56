#pragma once

#include <vector>

#include "engine/assets/Resource.h"
#include "engine/core/Field.h"

namespace gw {

// The puzzle board's shared settings, the resource "FieldsAndProperites": the picture of each
// level, the area the pieces are scattered over at start, and how long a hint stays shown.
class GameSetting final : public Resource {
    GW_RESOURCE_DECL(GameSetting)

public:
    std::vector<AssetRef> levels_Sprite;  // entry k: the picture of puzzle level k
    float startingRange_X = 0.f;          // scattered x from here...
    float EndingRange_X = 0.f;            // ...to here, both ends included (world units)
    float startingRange_Y = 0.f;
    float EndingRange_Y = 0.f;
    float HintActiveTime = 0.f;  // s of game time

    void fields(Fields& f) override;
    void validate(ValidationContext& v) const override;

    // The name the board loads it by.
    static constexpr const char* kResourceName = "FieldsAndProperites";
    static constexpr int kLevelCount = 8;
};

}  // namespace gw
