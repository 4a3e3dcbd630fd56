#include "game/construction/gamemanager.h"

#include "engine/camera/FollowCamera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/construction/TrackPad.h"

namespace gw {

GW_COMPONENT(gamemanager);

Ref<gamemanager>& gamemanager::registered() {
    static Ref<gamemanager> instance;
    return instance;
}

gamemanager* gamemanager::instance() { return registered().get(); }

void gamemanager::fields(Fields& f) {
    f("levels", levels)("cars", cars)("controlers", controlers)("simpleCamera", simpleCamera)(
        "startText", startText)("gameObjectivestext", gameObjectivestext)(
        "levelRewards", levelRewards)("CompletionSlider", CompletionSlider);
    f("levelNum", levelNum)("time", time)("isTime", isTime)("okbtnPressed", okbtnPressed)(
        "startPosition", startPosition);
    f("cam", cam)("trackpad", trackpad);
}

void gamemanager::awake() {
    // The first manager to wake while none is live registers itself; one left behind by an
    // unloaded scene reads as not live.
    if (!registered()) registered() = this;
}

}  // namespace gw
