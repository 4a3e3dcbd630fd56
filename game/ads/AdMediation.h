#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/services/AdTypes.h"
#include "engine/services/AppOpenAd.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/RewardedInterstitialAd.h"
#include "game/ads/DataCountainer.h"
#include "game/services/EventCatalogue.h"

// Drives the ad network SDK: start-up with the player's consent value, the loads and shows of
// the six formats and their handlers. It sits on the facade's object (TavreloSDK) and is
// reached only through it. Every handler runs on the main thread: Init has the SDK deliver its
// events there, so the flags below need no lock.
class AdMediation : public gw::Component {
    GW_COMPONENT_DECL(AdMediation)

public:
    bool isBannerAdmobShowed = false;
    bool BannerHideCalled = false;
    bool IsBannerLoadedAdmob = false;
    bool IsLoadedMrecAdmob = false;
    bool MrecHideCalled = false;
    gw::AdPosition adPosition = gw::AdPosition::TopLeft;
    gw::AdPosition LoadedBannerPosition = gw::AdPosition::TopLeft;
    bool IsRewardAdLoadedAdmob = false;
    bool isRewardedInterLoaded = false;
    bool isRequestedBannerAdmob = false;
    bool isRequestedMrecAdmob = false;
    bool isRewardedAdRequested = false;
    bool IsPriorityIntersitialLoadedAdmob = false;
    bool isPriorityIntersitialRequested = false;
    gw::AdSize AdSizeBanner{0, 0};  // none until the first banner request
    std::shared_ptr<gw::BannerView> bannerView;
    std::shared_ptr<gw::BannerView> mrecViewAdmob;
    std::shared_ptr<gw::InterstitialAd> priority_interstitialAd;
    std::shared_ptr<gw::RewardedInterstitialAd> rewardedInterstitialAd;
    std::string NPA = "0";  // the consent value sent as "npa" with every request
    bool isDebugBuild = false;
    std::shared_ptr<gw::RewardedAd> rewardedAd;
    DataCountainer dataContainer;
    std::shared_ptr<gw::AppOpenAd> appOpenAd;
    bool isRewardedInterRequested = false;

    void fields(gw::Fields& f) override;
    void onDestroy() override;

    // ---- start-up and the shared steps
    void Init();
    void SetConsetsForAllAdapters();
    void HandleInitCompleteAction(const gw::InitializationStatus& initstatus);
    void CheckAdapterInitilization(const gw::InitializationStatus& initStatus);
    gw::Coroutine LoadAdsPreodically();
    gw::AdRequest CreateAdRequest() const;
    void PrintStatus(const std::string& message);
    static std::string StringConcat(const std::string& a, const std::string& b,
                                    const std::string& c);
    void OpenAdInspector();
    // The consent value for a stored "npa" text (or its absent "-1") and purpose consents.
    static std::string ConsentValue(const std::string& npaText, const std::string& purposeConsents);

    // ---- banner and MREC
    void RequestBannerAd();
    void ShowBannerAdAdmob();
    void HideBannerAdAdmob();
    void DestroyBannerAd();
    void UnregisterBannerAds();
    void Banner_OnBannerAdLoaded();
    void Banner_OnBannerAdLoadFailed(const gw::AdError& loadAdError);
    void Banner_OnAdPaid(const gw::AdValue& adValue);
    void Banner_OnAdClicked() {}
    void Banner_OnAdImpressionRecorded() {}
    void Banner_OnAdFullScreenContentOpened() {}
    void Banner_OnAdFullScreenContentClosed();
    void RequestMrecAdAdmob();
    void ShowMrecAdAdmob();
    void HideMrecAdAdmob();
    void DestroyMrecAd();
    void UnRegisterMrecAd();
    void MREC_OnMrecAdLoaded();
    void MREC_OnMrecAdLoadFailed(const gw::AdError& obj);
    void MREC_OnMrecAdPaid(const gw::AdValue& obj);
    void MREC_OnMrecOnAdClicked();
    void MREC_OnMrecAdImpressionRecorded();
    void MREC_OnMrecAdFullScreenContentOpened();
    void MREC_OnMrecAdFullScreenContentClosed();

    // ---- priority interstitial and rewarded ad
    void LoadPriorityInterstitialAd();
    void RequestPriorityIntersitialOnCloseEvent() { LoadPriorityInterstitialAd(); }
    void Priority_ShowInterstitialAdmob();
    void RegisterPriorityInterAdEvents(const std::shared_ptr<gw::InterstitialAd>& interAd);
    void UnRegisterPriority_InterAdEvents(const std::shared_ptr<gw::InterstitialAd>& interAd);
    void Priority_InterAd_OnAdPaid(const gw::AdValue& obj);
    void Priority_InterAd_OnAdClicked();
    void Priority_InterAd_OnAdImpressionRecorded();
    void Priority_InterAd_OnAdFullScreenContentOpened();
    void Priority_InterAd_OnAdFullScreenContentClosed();
    void Priority_InterAd_OnAdFullScreenContentFailed(const gw::AdError& obj);
    void Priority_DestroyInterstitialAd();
    void RequestRewardedAdAdmob();
    void LoadRewaredAdAdmob() { RequestRewardedAdAdmob(); }
    void ShowRewardAdAdmob();
    void RegisterRewardedEvents(const std::shared_ptr<gw::RewardedAd>& ad);
    void UnRegisterRewardedEvents(const std::shared_ptr<gw::RewardedAd>& ad);
    void RewardedAd_OnAdPaid(const gw::AdValue& obj);
    void RewardedAd_OnAdClicked();
    void RewardedAd_OnAdImpressionRecorded();
    void RewardedAd_OnAdFullScreenContentOpened();
    void RewardedAd_OnAdFullScreenContentClosed();
    void RewardedAd_OnAdFullScreenContentFailed(const gw::AdError& obj);

    // ---- rewarded interstitial and app-open ad
    void RequestRewardedInterstitial();
    void LoadRewardedInterstitial() { RequestRewardedInterstitial(); }
    void ShowRewardedInterstitialAdmob();
    void userEarnedRewardCallback();
    void HandleAdFailedToPresent();
    void RewardedInterLoadedCallback() { isRewardedInterLoaded = true; }
    void DestroyRewardedInterAd();
    void HandleAdDidPresent();
    void HandleAdDidDismiss();
    void HandleRewardedInterPaidEvent();
    void LoadAppOpen();
    void ShowAppOpen();
    bool IsAdAvailable() const { return appOpenAd && appOpenAd->canShowAd(); }
    void DestroyAppOpenAd();
    void RegisterAppOpenEventHandlers(const std::shared_ptr<gw::AppOpenAd>& appOpen);
    void UnRegisterAppClosedEventHandlers(const std::shared_ptr<gw::AppOpenAd>& appOpen);
    void AppOpen_OnAdClicked();
    void AppOpen_OnAdFullScreenContentClosed();
    void AppOpen_OnAdFullScreenContentFailed(const gw::AdError& obj);
    void AppOpen_OnAdFullScreenContentOpened();
    void AppOpen_OnAdImpressionRecorded();
    void AppOpen_OnAdPaid(const gw::AdValue& obj);

private:
    // The unit id of a format: the test id in a development build, else the release id.
    const std::string& unitId(const std::string& testId, const std::string& releaseId) const {
        return isDebugBuild ? testId : releaseId;
    }
    void logAdEvent(const EventText& event);
    void attachBannerHandlers();
    void attachMrecHandlers();
    void onPriorityInterLoaded(std::shared_ptr<gw::InterstitialAd> ad, const gw::AdError* error);
    void onRewardedLoaded(std::shared_ptr<gw::RewardedAd> ad, const gw::AdError* error);
    void onRewardEarned();
    void onRewardedInterLoaded(std::shared_ptr<gw::RewardedInterstitialAd> ad,
                               const gw::AdError* error);
    void attachRewardedInterHandlers(gw::RewardedInterstitialAd& ad);
    void onAppOpenLoaded(std::shared_ptr<gw::AppOpenAd> ad, const gw::AdError* error);
    static std::string paidLine(const char* what, const gw::AdValue& value);
};
