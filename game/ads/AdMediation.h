#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/services/AdTypes.h"
#include "engine/services/AppOpenAd.h"
#include "engine/services/BannerView.h"
#include "engine/services/InterstitialAd.h"
#include "engine/services/RewardedAd.h"
#include "engine/services/RewardedInterstitialAd.h"
#include "game/ads/DataCountainer.h"
#include "game/ads/LoadRetry.h"
#include "game/services/EventCatalogue.h"

// Drives the ad network SDK: start-up with the player's consent value, the loads and shows of
// the six formats and their handlers. It sits on the facade's object (TavreloSDK) and is
// reached only through it. Every handler runs on the main thread: Init has the SDK deliver its
// events there, so the flags below need no lock.
//
// What the network may do to it, and what it does then:
// - a load that does not answer within kLoadTimeout seconds of real time counts as failed
//   with a time-out (its format's flags are cleared, so it can be asked for again); an answer
//   that comes later is dropped, its ad destroyed;
// - after a failed load the layer's own retries (the facade's availability check, the MREC's
//   retry) wait as LoadRetry says for that kind of error;
// - a loaded full-screen ad that the SDK will no longer show (it has expired) is dropped and
//   loaded again (dropExpiredAds, run by the availability check and before each show);
// - a banner or MREC refresh that finds no ad keeps the ad on screen;
// - while a full-screen ad covers the game, the game's sound is muted.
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
    // Keeps the game's sound muted exactly while a full-screen ad is on screen.
    void update() override;

    static constexpr double kLoadTimeout = 30;  // s of real time a load may take

    // ---- loads that do not answer, failed loads, expired ads
    // True when the layer may retry the format on its own now (no back-off under way).
    bool mayRetry(gw::AdFormat format);
    const LoadRetry& retryOf(gw::AdFormat format) const { return loads_[index(format)].retry; }
    bool loadPending(gw::AdFormat format) const {
        return !loads_[index(format)].outstanding.empty();
    }
    // Drops every loaded full-screen ad the SDK will no longer show, and loads it again.
    void dropExpiredAds();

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
    // One format's loads under way, by number (an answer to one that was given up is
    // dropped), and the back-off of the layer's own retries.
    struct FormatLoad {
        uint64_t last = 0;
        std::vector<uint64_t> outstanding;
        LoadRetry retry;
    };
    static size_t index(gw::AdFormat format) { return static_cast<size_t>(format); }
    // What a load that answers with neither an ad nor an error counts as.
    static const gw::AdError kNoAd;
    // Marks a load as under way and starts its time-out; returns its number.
    uint64_t beginLoad(gw::AdFormat format);
    // The answer to load `number` of the format is in: false when that load was given up
    // (the answer is then to be dropped), else the back-off takes note.
    bool settleLoad(gw::AdFormat format, uint64_t number, const gw::AdError* error);
    // The same for the latest load of a banner view (its events carry no number).
    void settleLatest(gw::AdFormat format, const gw::AdError* error);
    // A view destroyed by the layer takes its load with it: nothing is left to time out.
    void forgetLoads(gw::AdFormat format) { loads_[index(format)].outstanding.clear(); }
    gw::Coroutine watchLoad(gw::AdFormat format, uint64_t number);
    void timeOut(gw::AdFormat format, uint64_t number);
    gw::Coroutine retryMrecAfter(double seconds);
    double now() const;

    // The unit id of a format: the test id in a development build, else the release id.
    const std::string& unitId(const std::string& testId, const std::string& releaseId) const {
        return isDebugBuild ? testId : releaseId;
    }
    void logAdEvent(const EventText& event);
    void attachBannerHandlers();
    void attachMrecHandlers();
    void onPriorityInterLoaded(std::shared_ptr<gw::InterstitialAd> ad, const gw::AdError* error,
                               uint64_t load);
    void onRewardedLoaded(std::shared_ptr<gw::RewardedAd> ad, const gw::AdError* error,
                          uint64_t load);
    void onRewardEarned();
    void onRewardedInterLoaded(std::shared_ptr<gw::RewardedInterstitialAd> ad,
                               const gw::AdError* error, uint64_t load);
    void attachRewardedInterHandlers(gw::RewardedInterstitialAd& ad);
    void onAppOpenLoaded(std::shared_ptr<gw::AppOpenAd> ad, const gw::AdError* error,
                         uint64_t load);
    static std::string paidLine(const char* what, const gw::AdValue& value);

    std::array<FormatLoad, gw::kAdFormatCount> loads_;
    bool gameCovered_ = false;  // the game's sound is muted under a full-screen ad
};
