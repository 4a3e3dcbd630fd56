// Rewarded interstitial (loaded on request only) and app-open ad (loaded at start-up, shown on
// request). Neither sends analytics events.
#include "engine/services/AdNetwork.h"
#include "game/ads/AdMediation.h"
#include "game/ads/TavreloSDK.h"

// ---- rewarded interstitial

void AdMediation::RequestRewardedInterstitial() {
    // Keeps a second request from starting while one is loading or its ad is held. The flag
    // survives a successful load; a failed load, an earned reward or DestroyRewardedInterAd clears
    // it.
    if (isRewardedInterRequested) return;
    isRewardedInterRequested = true;
    isRewardedInterLoaded = false;
    if (isDebugBuild)
        PrintStatus("Rewarded Inter requested:" + dataContainer.RewardedInterstitialAdmobTestID);
    // Unlike the other formats, an empty release id still goes to the network.
    const std::string id =
        unitId(dataContainer.RewardedInterstitialAdmobTestID, dataContainer.rewardedInterAdmobID);
    // Taken before load() is called, so the callback carries its number however soon the answer
    // comes.
    const uint64_t load = beginLoad(gw::AdFormat::RewardedInterstitial);
    // The answer can arrive after this object is gone; the callback then gets null from the
    // reference and does nothing.
    gw::Ref<AdMediation> self(this);
    gw::RewardedInterstitialAd::load(
        id, CreateAdRequest(),
        [self, load](std::shared_ptr<gw::RewardedInterstitialAd> ad, const gw::AdError* e) {
            if (AdMediation* live = self.get()) live->onRewardedInterLoaded(std::move(ad), e, load);
        });
}

// Receives both the network's answer and the timeout, which passes a null ad with a Timeout error.
// The load is settled before anything else, so only the first of the two may change the flags or
// the stored ad.
void AdMediation::onRewardedInterLoaded(std::shared_ptr<gw::RewardedInterstitialAd> ad,
                                        const gw::AdError* error, uint64_t load) {
    // The error wins if there is one; an ad without an error counts as success, and neither of
    // them counts as the kNoAd failure.
    if (!settleLoad(gw::AdFormat::RewardedInterstitial, load,
                    error ? error
                    : ad  ? nullptr
                          : &kNoAd)) {
        // Nothing will hold a late ad, so it is destroyed here rather than stored over the state
        // of a newer load.
        if (ad) ad->destroy();
        PrintStatus("Rewarded Interstitial ad answered after its load was given up; dropped");
        return;
    }
    if (error) {
        PrintStatus("Rewarded intersitial ad failed to load with error: " + error->message);
        // Clears the requested flag, without which the next request would return at once.
        HandleAdFailedToPresent();
        return;
    }
    if (!ad) {
        PrintStatus("Rewarded intersitial ad failed to load.");
        HandleAdFailedToPresent();
        return;
    }
    PrintStatus("Rewarded interstitial ad loaded.");
    rewardedInterstitialAd = std::move(ad);  // an earlier one is replaced, not destroyed
    isRewardedInterLoaded = true;
    attachRewardedInterHandlers(*rewardedInterstitialAd);
}

// These handlers only write status lines and stay attached for the ad's life.
void AdMediation::attachRewardedInterHandlers(gw::RewardedInterstitialAd& ad) {
    gw::Ref<AdMediation> self(this);
    // Builds a handler for events without arguments. The handler owns a copy of its line, so the
    // text outlives this function.
    auto status = [self](std::string line) {
        return [self, line] {
            if (AdMediation* live = self.get()) live->PrintStatus(line);
        };
    };
    ad.onAdFullScreenContentOpened.add(status("Rewarded intersitial ad opening."));
    ad.onAdFullScreenContentClosed.add(status("Rewarded intersitial ad closed."));
    ad.onAdImpressionRecorded.add(status("Rewarded intersitial ad recorded an impression."));
    ad.onAdClicked.add(status("Rewarded intersitial ad recorded a click."));
    // The failed and paid events carry a value that goes into the line, so they need handlers of
    // their own.
    ad.onAdFullScreenContentFailed.add([self](const gw::AdError& e) {
        if (AdMediation* live = self.get())
            live->PrintStatus("Rewarded intersitial ad failed to show with error: " + e.message);
    });
    ad.onAdPaid.add([self](const gw::AdValue& v) {
        if (AdMediation* live = self.get())
            live->PrintStatus(paidLine("Rewarded intersitial ad received a paid event.", v));
    });
}

void AdMediation::ShowRewardedInterstitialAdmob() {
    // Tests the stored ad itself, not isRewardedInterLoaded.
    if (!rewardedInterstitialAd) {
        PrintStatus("Rewarded Interstitial ad is not ready yet.");
        return;
    }
    gw::Ref<AdMediation> self(this);
    rewardedInterstitialAd->show([self](const gw::Reward&) {
        if (AdMediation* live = self.get()) live->userEarnedRewardCallback();
    });
}

// Runs when the user has earned the reward, not when the ad closes. It passes the reward on
// through the facade's event and then clears the flags, which permits the next request; no load is
// started here.
void AdMediation::userEarnedRewardCallback() {
    PrintStatus("User win reward");
    TavreloSDK::Instance()->OnRewardAdReward.invoke();
    isRewardedInterRequested = false;
    isRewardedInterLoaded = false;
}

// Also the common end of a failed load: onRewardedInterLoaded calls it for an error and for an
// answer without an ad.
void AdMediation::HandleAdFailedToPresent() {
    isRewardedInterRequested = false;
    isRewardedInterLoaded = false;
    PrintStatus("Rewarded interstitial ad has failed to present.");
}

// Resets the flags only. The ad object stays as it is, so a caller that wants it gone must destroy
// it first, as dropExpiredAds does.
void AdMediation::DestroyRewardedInterAd() {
    isRewardedInterRequested = false;
    isRewardedInterLoaded = false;
}

void AdMediation::HandleAdDidPresent() {
    PrintStatus("Rewarded interstitial ad has presented.");
}
void AdMediation::HandleAdDidDismiss() {
    PrintStatus("Rewarded interstitial ad has dismissed presentation.");
}
void AdMediation::HandleRewardedInterPaidEvent() {
    PrintStatus("Rewarded interstitial ad has received a paid event.");
}

// ---- app-open ad

void AdMediation::LoadAppOpen() {
    PrintStatus("Loading AppOpenAd");
    // The check looks at the release id alone, so an empty one switches the format off even where
    // unitId would pick the test id.
    if (dataContainer.appOpenAdmobID.empty()) return;
    if (appOpenAd) {
        // The handlers come off before the ad is destroyed, so nothing it raises from here on
        // reaches this object.
        UnRegisterAppClosedEventHandlers(appOpenAd);
        appOpenAd->destroy();
        appOpenAd.reset();
    }
    const gw::AdRequest request = CreateAdRequest();
    const std::string id = unitId(dataContainer.AppOpenAdmobTestID, dataContainer.appOpenAdmobID);
    // The load is numbered here and not inside the posted task, so its timeout also covers the
    // time the task waits for the main thread.
    const uint64_t load = beginLoad(gw::AdFormat::AppOpen);
    gw::Ref<AdMediation> self(this);
    // The id and the request are captured by copy because the task may run after this function has
    // returned.
    gw::AdNetwork::current().runOnMainThread([self, id, request, load] {
        gw::AppOpenAd::load(id, gw::ScreenOrientation::Landscape, request,
                            [self, load](std::shared_ptr<gw::AppOpenAd> ad, const gw::AdError* e) {
                                if (AdMediation* live = self.get())
                                    live->onAppOpenLoaded(std::move(ad), e, load);
                            });
    });
}

void AdMediation::onAppOpenLoaded(std::shared_ptr<gw::AppOpenAd> ad, const gw::AdError* error,
                                  uint64_t load) {
    // Settling comes first: an answer to a load already given up must not replace the ad of a
    // later one, so its ad is destroyed.
    if (!settleLoad(gw::AdFormat::AppOpen, load, error ? error : ad ? nullptr : &kNoAd)) {
        if (ad) ad->destroy();
        PrintStatus("App open ad answered after its load was given up; dropped");
        return;
    }
    // Nothing is stored on failure and no new load is started from here; settleLoad has already
    // recorded the failure for the back-off.
    if (!ad || error) {
        PrintStatus("App open ad failed to load an ad with error : " +
                    (error ? error->toString() : ""));
        return;
    }
    // The response is read before the move, which leaves `ad` null.
    PrintStatus("App open ad loaded with response : " + ad->getResponseInfo().toString());
    appOpenAd = std::move(ad);
    RegisterAppOpenEventHandlers(appOpenAd);
}

void AdMediation::ShowAppOpen() {
    // Relies on IsAdAvailable to rule out a null appOpenAd. When no ad is available the call does
    // nothing and starts no load.
    if (IsAdAvailable()) appOpenAd->show();
}

// Does nothing without an ad, so the closed and failed handlers can call it whatever came before.
// It does not load a replacement.
void AdMediation::DestroyAppOpenAd() {
    if (!appOpenAd) return;
    appOpenAd->destroy();
    appOpenAd.reset();
}

// Expects a non-null ad. Each handler added here needs its counterpart in
// UnRegisterAppClosedEventHandlers, or it would stay attached when LoadAppOpen drops the ad.
void AdMediation::RegisterAppOpenEventHandlers(const std::shared_ptr<gw::AppOpenAd>& appOpen) {
    gw::AppOpenAd& a = *appOpen;
    a.onAdClicked.add(this, &AdMediation::AppOpen_OnAdClicked);
    a.onAdFullScreenContentClosed.add(this, &AdMediation::AppOpen_OnAdFullScreenContentClosed);
    a.onAdFullScreenContentFailed.add(this, &AdMediation::AppOpen_OnAdFullScreenContentFailed);
    a.onAdFullScreenContentOpened.add(this, &AdMediation::AppOpen_OnAdFullScreenContentOpened);
    a.onAdImpressionRecorded.add(this, &AdMediation::AppOpen_OnAdImpressionRecorded);
    a.onAdPaid.add(this, &AdMediation::AppOpen_OnAdPaid);
}

void AdMediation::UnRegisterAppClosedEventHandlers(const std::shared_ptr<gw::AppOpenAd>& appOpen) {
    gw::AppOpenAd& a = *appOpen;
    a.onAdClicked.remove(this, &AdMediation::AppOpen_OnAdClicked);
    a.onAdFullScreenContentClosed.remove(this, &AdMediation::AppOpen_OnAdFullScreenContentClosed);
    a.onAdFullScreenContentFailed.remove(this, &AdMediation::AppOpen_OnAdFullScreenContentFailed);
    a.onAdFullScreenContentOpened.remove(this, &AdMediation::AppOpen_OnAdFullScreenContentOpened);
    a.onAdImpressionRecorded.remove(this, &AdMediation::AppOpen_OnAdImpressionRecorded);
    a.onAdPaid.remove(this, &AdMediation::AppOpen_OnAdPaid);
}

void AdMediation::AppOpen_OnAdClicked() {
    PrintStatus("App Open AD Clicked");
}

void AdMediation::AppOpen_OnAdFullScreenContentClosed() {
    // An ad is shown once: closing it releases it, and another showing needs a new LoadAppOpen.
    DestroyAppOpenAd();
    PrintStatus("App Open Content Closed");
}

void AdMediation::AppOpen_OnAdFullScreenContentFailed(const gw::AdError& obj) {
    // Prints the underlying cause, which is optional; without one the line ends after the colon.
    PrintStatus("Load error string: " + (obj.cause ? obj.cause->toString() : std::string()));
    PrintStatus("App Open Content Failed");
    DestroyAppOpenAd();
}

void AdMediation::AppOpen_OnAdFullScreenContentOpened() {
    PrintStatus("App Open Content Opened");
}
void AdMediation::AppOpen_OnAdImpressionRecorded() {
    PrintStatus("App Open Impression Recorded");
}
void AdMediation::AppOpen_OnAdPaid(const gw::AdValue&) {
    PrintStatus("App Open Paid Event");
}
