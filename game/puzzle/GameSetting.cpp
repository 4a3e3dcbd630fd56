/*
 * Registers the puzzle settings by field name and reports a wrong number of pictures, reversed
 * ranges or a negative hint time.
 */
#include "game/puzzle/GameSetting.h"

#include "engine/assets/ValidationContext.h"

namespace gw {

GW_RESOURCE(GameSetting);

void GameSetting::fields(Fields& f) {
    f.assets("levels_Sprite", levels_Sprite, AssetKind::Sprite);
    f("startingRange_X", startingRange_X)("EndingRange_X", EndingRange_X)(
        "startingRange_Y", startingRange_Y)("EndingRange_Y", EndingRange_Y)("HintActiveTime",
                                                                            HintActiveTime);
}

void GameSetting::validate(ValidationContext& v) const {
    v.requireEntries("levels_Sprite", levels_Sprite.size(), kLevelCount);
    // Equal ends pass: 2 to 2 gives the pieces one fixed x, while 3 to 2 is reported.
    if (startingRange_X > EndingRange_X) v.fault("startingRange_X", "is above EndingRange_X");
    if (startingRange_Y > EndingRange_Y) v.fault("startingRange_Y", "is above EndingRange_Y");
    // Zero passes and leaves the hint no display time.
    if (HintActiveTime < 0.f) v.fault("HintActiveTime", "is negative");
}

}  // namespace gw
