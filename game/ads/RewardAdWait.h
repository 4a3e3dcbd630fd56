#pragma once

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"

namespace gw {
class GameObject;
class Text;
}  // namespace gw

// The dialog between a coins-for-an-ad button and the rewarded ad: it asks for the ad, counts
// five seconds of real time on screen, then shows the ad or says that loading failed. The coins
// come only through the facade's reward event, to which the caller has added its listener. It
// sits on the dialog's own panel; opening it sets the game's clock running, even from a paused
// game. The end of a level closes it (CancelDialog), so it never stands over the level's
// finish or failure panel.
class RewardAdWait : public gw::Component {
    GW_COMPONENT_DECL(RewardAdWait)

public:
    gw::Ref<gw::Text> counterText;
    gw::Ref<gw::GameObject> loadFailedText;
    gw::Ref<gw::GameObject> crossButton;

    void fields(gw::Fields& f) override;
    void methods(gw::Methods& m) override;
    void onEnable() override;

    void ShowAdDialog();
    void CancelDialog();
    gw::Coroutine Load();

    static constexpr int kCountFrom = 5;  // s
};
