#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/ads/DataCountainer.h"
#include "game/services/AdFacadeLink.h"
#include "game/services/GenericSingletonClass.h"

namespace gw {
class GameObject;
class RectTransform;
class Text;
}  // namespace gw
class AdMediation;

// The one entry point through which the game reaches advertising. It forwards each request to
// the mediation component on its own object, owns the ad unit ids, raises OnRewardAdReward when
// a reward is earned, checks every 10 s (from 20 s on) that the priority interstitial and the
// rewarded ad are loaded, and keeps an on-screen debug text of the ad layer's status lines.
//
// It does not take part in the singleton base's registration: its wake binds the mediation
// component instead, and the accessor finds it by search. Its object survives scene loads.
class TavreloSDK : public GenericSingletonClass<TavreloSDK>, public AdFacadeLink {
    GW_COMPONENT_DECL(TavreloSDK)

public:
    DataCountainer commonIds;  // from the build's settings (AdsConfig) at wake
    gw::Ref<AdMediation> adMediation;
    gw::Ref<gw::GameObject> DebugPanel;  // its first child is the strip holding the text
    gw::Ref<gw::Text> DebugText;
    gw::Event<> OnRewardAdReward;
    bool doLoadAds = false;
    bool enableDebugger = false;

    void fields(gw::Fields& f) override;
    void methods(gw::Methods& m) override;
    void awake() override;

    void ServerInitialized();
    void StartCheckingAdAvailability();
    void RecursiveCheck();
    void LoadAdsAfterInverval();
    void LoadInterstitialInterval();
    void LoadRewardedAdsInterval();
    void LoadBannerAdsInterval();
    bool DoLoadAds() const { return doLoadAds; }
    void DoLoadAds(bool value);
    void ShowBanner();
    void ShowBannerBottom();
    void ShowBannerCalling();
    void HideBanner();
    void ShowMREC();
    void HideMREC();
    void ShowInterstitial() { ShowAdmobPriorityInter(); }
    void ShowAdmobPriorityInter();
    void LoadRewardedAd();
    void ShowRewardedAd() { ShowAdmobPriorityRewarded(); }
    void ShowAdmobPriorityRewarded();
    bool isRewardAdLoaded() const;
    void LoadRewardedInterstitialAd();
    void ShowRewardedInterstitialAd();
    bool IsRewardedInterstitialLoaded() const;
    void LoadAppOpenAd();
    void ShowAppOpenAd();
    void OpenAdInspector();
    void RequestBannerSample();
    void RequestInterSample();
    const std::string& GetAdmobBannerId() const { return commonIds.bannerAdmobID; }
    const std::string& GetAdmobInterId() const { return commonIds.priority_interAdmobID; }
    const std::string& GetAdmobRewardId() const { return commonIds.rewardAdmobID; }
    const std::string& GetAdmobAppOpenId() const { return commonIds.appOpenAdmobID; }
    bool EnableDebugger() const { return enableDebugger; }
    void EnableDebugger(bool value);
    void EnableDebbuggerPanel();
    void PrintStatus(const std::string& message);
    // a + b + c + "\n"; longer than 3000 characters, only its last 1000 remain.
    static std::string StringConcat(const std::string& a, const std::string& b,
                                    const std::string& c);
    static void SetStretchAnchorTop(gw::RectTransform& t);
    static void SetStretchAnchorBottom(gw::RectTransform& t);
    static void SetStretchAnchorToFarSide(gw::RectTransform& t, gw::Vec2 stretch);
    static void SetStretchAnchorToSide(gw::RectTransform& t, gw::Vec2 stretch);

    // The debug text, held by DebugText when the scene gives one.
    const std::string& debugText() const;
    void setDebugText(std::string text);

    // What the analytics layer reads.
    bool adDebuggerEnabled() const override { return enableDebugger; }
    std::string releaseAdUnitId(ReleaseId id) const override;

    static constexpr size_t kDebugTextLimit = 3000;
    static constexpr size_t kDebugTextKept = 1000;

private:
    AdMediation& mediation() const;
    std::string debugText_;
};
