#pragma once

#include "engine/core/Component.h"

// Buttons of an ad test panel, each reaching the facade through its accessor.
class Sample : public gw::Component {
    GW_COMPONENT_DECL(Sample)

public:
    void methods(gw::Methods& m) override;

    void RequestBanner();
    void ShowBanner();
    void HideBanner();
    void RequestAppOpen();
    void ShowAppOpen();
    void RequestInter();
    void ShowInter();
    void RequestReward();
    void ShowReward();
    void RequestMrec();
    void ShowMrec();
    void HideMrec();
};
