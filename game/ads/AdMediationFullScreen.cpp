// Priority interstitial and rewarded ad: requested once at a time, reloaded at once after each
// showing; a failed load waits for the facade's availability check.
#include "engine/core/Log.h"
#include "engine/services/AdNetwork.h"
#include "game/ads/AdMediation.h"
#include "game/ads/TavreloSDK.h"

// ---- priority interstitial

void AdMediation::LoadPriorityInterstitialAd() {
    // The flag stays set while a load runs and while its ad is held, so a loaded ad is not thrown
    // away by a second call. A failed load, a closed ad, a failed showing or a show that finds
    // nothing to show clears it.
    if (isPriorityIntersitialRequested) return;
    isPriorityIntersitialRequested = true;
    IsPriorityIntersitialLoadedAdmob = false;
    // An empty release id keeps the request flag set: the format is off for the run.
    if (dataContainer.priority_interAdmobID.empty()) return;
    // The previous ad is released only here after a normal close, since the closed handler just
    // detaches from it. One interstitial is held at a time.
    Priority_DestroyInterstitialAd();
    PrintStatus("Loading the Priority interstitial ad.");
    // The request and the id are built now and captured by value, because the queued step runs
    // after these locals are gone.
    const gw::AdRequest request = CreateAdRequest();
    const std::string id =
        unitId(dataContainer.InterAdmobTestID, dataContainer.priority_interAdmobID);
    // The number ties the answer to this request. If load 4 times out and load 5 is started, a
    // late answer to 4 is recognised and dropped without disturbing 5.
    const uint64_t load = beginLoad(gw::AdFormat::Interstitial);
    gw::Ref<AdMediation> self(this);
    gw::AdNetwork::current().runOnMainThread([self, id, request, load] {
        gw::InterstitialAd::load(
            id, request,
            [self, load](std::shared_ptr<gw::InterstitialAd> ad, const gw::AdError* e) {
                if (AdMediation* live = self.get())
                    live->onPriorityInterLoaded(std::move(ad), e, load);
            });
    });
    // Counts the request when it is queued, whatever the answer turns out to be.
    logAdEvent(EventCatalogue::PriorityInterRequested);
}

void AdMediation::onPriorityInterLoaded(std::shared_ptr<gw::InterstitialAd> ad,
                                        const gw::AdError* error, uint64_t load) {
    // Sorts the answer into three cases: an error is passed on, an ad without an error passes null
    // for success, and neither of them counts as the kNoAd error, so that the back-off also notes
    // an empty answer.
    if (!settleLoad(gw::AdFormat::Interstitial, load, error ? error : ad ? nullptr : &kNoAd)) {
        // Nothing else in this class holds the late ad, so it is destroyed here. The flags are
        // left alone, because they may already belong to a newer load.
        if (ad) ad->destroy();
        PrintStatus("Priority Interstitial ad answered after its load was given up; dropped");
        return;
    }
    // Clearing the request flag is what lets a later LoadPriorityInterstitialAd through. The error
    // may be null here, when neither an ad nor an error came, and the text then ends after the
    // colon.
    if (!ad || error) {
        PrintStatus("Priority Interstitial ad failed to load an ad with error : " +
                    (error ? error->toString() : ""));
        IsPriorityIntersitialLoadedAdmob = false;
        isPriorityIntersitialRequested = false;
        return;
    }
    // Read before the move below, which leaves ad null.
    PrintStatus("Priority Interstitial ad loaded with response : " +
                ad->getResponseInfo().toString());
    priority_interstitialAd = std::move(ad);
    IsPriorityIntersitialLoadedAdmob = true;
    // Registers through the member, because the parameter was emptied by the move.
    RegisterPriorityInterAdEvents(priority_interstitialAd);
}

void AdMediation::Priority_ShowInterstitialAdmob() {
    // Asks the ad itself and not the loaded flag, since a loaded ad can expire while it is held.
    // The flags stay set during the showing; the closed or failed handler clears them.
    if (priority_interstitialAd && priority_interstitialAd->canShowAd()) {
        priority_interstitialAd->show();
        PrintStatus("Priority Admob interstitial shown");
        logAdEvent(EventCatalogue::PriorityInterShow);
        return;
    }
    // The held object, if any, goes with the next request.
    IsPriorityIntersitialLoadedAdmob = false;
    // Opens the guard for the next LoadPriorityInterstitialAd; no load is started from here.
    isPriorityIntersitialRequested = false;
    gw::Log::info("Priority Inter AD cannot be loaded");
}

// Needs a non-null ad. The six handlers must match those in UnRegisterPriority_InterAdEvents, or
// the ad could still call this component after onDestroy.
void AdMediation::RegisterPriorityInterAdEvents(
    const std::shared_ptr<gw::InterstitialAd>& interAd) {
    gw::InterstitialAd& a = *interAd;
    a.onAdPaid.add(this, &AdMediation::Priority_InterAd_OnAdPaid);
    a.onAdClicked.add(this, &AdMediation::Priority_InterAd_OnAdClicked);
    a.onAdImpressionRecorded.add(this, &AdMediation::Priority_InterAd_OnAdImpressionRecorded);
    a.onAdFullScreenContentOpened.add(this,
                                      &AdMediation::Priority_InterAd_OnAdFullScreenContentOpened);
    a.onAdFullScreenContentClosed.add(this,
                                      &AdMediation::Priority_InterAd_OnAdFullScreenContentClosed);
    a.onAdFullScreenContentFailed.add(this,
                                      &AdMediation::Priority_InterAd_OnAdFullScreenContentFailed);
}

// Needs a non-null ad too, so callers test the member first.
void AdMediation::UnRegisterPriority_InterAdEvents(
    const std::shared_ptr<gw::InterstitialAd>& interAd) {
    gw::InterstitialAd& a = *interAd;
    a.onAdPaid.remove(this, &AdMediation::Priority_InterAd_OnAdPaid);
    a.onAdClicked.remove(this, &AdMediation::Priority_InterAd_OnAdClicked);
    a.onAdImpressionRecorded.remove(this, &AdMediation::Priority_InterAd_OnAdImpressionRecorded);
    a.onAdFullScreenContentOpened.remove(
        this, &AdMediation::Priority_InterAd_OnAdFullScreenContentOpened);
    a.onAdFullScreenContentClosed.remove(
        this, &AdMediation::Priority_InterAd_OnAdFullScreenContentClosed);
    a.onAdFullScreenContentFailed.remove(
        this, &AdMediation::Priority_InterAd_OnAdFullScreenContentFailed);
}

// Reports only that a payment event came; the amount is not written out, as it is for the banner.
void AdMediation::Priority_InterAd_OnAdPaid(const gw::AdValue&) {
    PrintStatus("Priority Interstitial Paid Event");
    logAdEvent(EventCatalogue::PriorityInterPaid);
}

void AdMediation::Priority_InterAd_OnAdClicked() {
    PrintStatus("Priority Interstitial Clicked");
}

void AdMediation::Priority_InterAd_OnAdImpressionRecorded() {
    PrintStatus("Priority Interstitial Impression Recorded");
}

// Changes no flag: the ad counts as loaded and requested until it closes or fails.
void AdMediation::Priority_InterAd_OnAdFullScreenContentOpened() {
    PrintStatus("Priority Interstitial Opened");
    logAdEvent(EventCatalogue::PriorityInterOpen);
}

// The order matters. The flags are cleared first, or the load at the end would return at its
// guard; the handlers come off before that load, because it destroys the ad they are attached to.
void AdMediation::Priority_InterAd_OnAdFullScreenContentClosed() {
    PrintStatus("Priority Interstitial Closed");
    IsPriorityIntersitialLoadedAdmob = false;
    isPriorityIntersitialRequested = false;
    if (priority_interstitialAd) UnRegisterPriority_InterAdEvents(priority_interstitialAd);
    LoadPriorityInterstitialAd();
}

// Unlike the closed handler, this destroys the ad itself and starts no new load. With both flags
// false, the next request from outside can go through.
void AdMediation::Priority_InterAd_OnAdFullScreenContentFailed(const gw::AdError&) {
    PrintStatus("Priority Interstitial Failed");
    if (priority_interstitialAd) UnRegisterPriority_InterAdEvents(priority_interstitialAd);
    IsPriorityIntersitialLoadedAdmob = false;
    isPriorityIntersitialRequested = false;
    Priority_DestroyInterstitialAd();
    logAdEvent(EventCatalogue::PriorityInterFailed);
}

// Leaves the flags and the handlers alone; callers deal with those. With no ad held it does
// nothing, which is the case on the first load.
void AdMediation::Priority_DestroyInterstitialAd() {
    if (!priority_interstitialAd) return;
    priority_interstitialAd->destroy();
    priority_interstitialAd.reset();
}

// ---- rewarded ad

void AdMediation::RequestRewardedAdAdmob() {
    // The same guard as for the interstitial: set by a request, cleared by a failed load, by
    // closing or by a failed showing.
    if (isRewardedAdRequested) return;
    isRewardedAdRequested = true;
    IsRewardAdLoadedAdmob = false;
    // Tests the release id even when a debug build would use the test id. The flag stays set, so
    // the format remains off.
    if (dataContainer.rewardAdmobID.empty()) return;
    // After a showing, the used ad is still held and is released here, before its successor is
    // asked for.
    if (rewardedAd) {
        rewardedAd->destroy();
        rewardedAd.reset();
    }
    PrintStatus("Loading the rewarded ad.");
    const gw::AdRequest request = CreateAdRequest();
    const std::string id = unitId(dataContainer.RewardAdmobTestID, dataContainer.rewardAdmobID);
    // Taken before the step is queued, so the time-out covers the queue as well, and the answer
    // can be matched to this load.
    const uint64_t load = beginLoad(gw::AdFormat::Rewarded);
    gw::Ref<AdMediation> self(this);
    gw::AdNetwork::current().runOnMainThread([self, id, request, load] {
        gw::RewardedAd::load(
            id, request, [self, load](std::shared_ptr<gw::RewardedAd> ad, const gw::AdError* e) {
                if (AdMediation* live = self.get()) live->onRewardedLoaded(std::move(ad), e, load);
            });
    });
    logAdEvent(EventCatalogue::RewardedRequested);
}

void AdMediation::onRewardedLoaded(std::shared_ptr<gw::RewardedAd> ad, const gw::AdError* error,
                                   uint64_t load) {
    // As for the interstitial, an answer with neither ad nor error is settled as kNoAd. False
    // means the load was given up, so a late ad is destroyed and must not replace the one now held
    // or loading.
    if (!settleLoad(gw::AdFormat::Rewarded, load, error ? error : ad ? nullptr : &kNoAd)) {
        if (ad) ad->destroy();
        PrintStatus("Rewarded ad answered after its load was given up; dropped");
        return;
    }
    // Resets both flags, so the format can be asked for again; a flag left set would block it for
    // good.
    if (!ad || error) {
        PrintStatus("Rewarded ad failed to load an ad with error : " +
                    (error ? error->toString() : ""));
        IsRewardAdLoadedAdmob = false;
        isRewardedAdRequested = false;
        return;
    }
    PrintStatus("Rewarded ad loaded with response : " + ad->getResponseInfo().toString());
    // The ad is stored before its handlers are registered, and its response was logged above while
    // the parameter still held it.
    rewardedAd = std::move(ad);
    IsRewardAdLoadedAdmob = true;
    RegisterRewardedEvents(rewardedAd);
}

// Without an ad that can be shown it returns silently and, unlike the interstitial's show, leaves
// the flags as they are.
void AdMediation::ShowRewardAdAdmob() {
    if (!rewardedAd || !rewardedAd->canShowAd()) return;
    gw::Ref<AdMediation> self(this);
    // The reward comes through this callback and not through the closed handler, so closing the ad
    // grants nothing by itself.
    rewardedAd->show([self](const gw::Reward&) {
        if (AdMediation* live = self.get()) live->onRewardEarned();
    });
}

// The reward's amount and type are not used: the listeners know what they grant.
void AdMediation::onRewardEarned() {
    // The listeners are invoked before the status line and the event. Loading the next ad is not
    // part of this; the closed handler does it.
    TavreloSDK::Instance()->OnRewardAdReward.invoke();
    PrintStatus("Reward Granted");
    logAdEvent(EventCatalogue::RewardedGranted);
}

// Needs a non-null ad; these six handlers and the six in UnRegisterRewardedEvents have to be
// changed together.
void AdMediation::RegisterRewardedEvents(const std::shared_ptr<gw::RewardedAd>& ad) {
    gw::RewardedAd& a = *ad;
    a.onAdPaid.add(this, &AdMediation::RewardedAd_OnAdPaid);
    a.onAdClicked.add(this, &AdMediation::RewardedAd_OnAdClicked);
    a.onAdImpressionRecorded.add(this, &AdMediation::RewardedAd_OnAdImpressionRecorded);
    a.onAdFullScreenContentOpened.add(this, &AdMediation::RewardedAd_OnAdFullScreenContentOpened);
    a.onAdFullScreenContentClosed.add(this, &AdMediation::RewardedAd_OnAdFullScreenContentClosed);
    a.onAdFullScreenContentFailed.add(this, &AdMediation::RewardedAd_OnAdFullScreenContentFailed);
}

void AdMediation::UnRegisterRewardedEvents(const std::shared_ptr<gw::RewardedAd>& ad) {
    gw::RewardedAd& a = *ad;
    a.onAdPaid.remove(this, &AdMediation::RewardedAd_OnAdPaid);
    a.onAdClicked.remove(this, &AdMediation::RewardedAd_OnAdClicked);
    a.onAdImpressionRecorded.remove(this, &AdMediation::RewardedAd_OnAdImpressionRecorded);
    a.onAdFullScreenContentOpened.remove(this,
                                         &AdMediation::RewardedAd_OnAdFullScreenContentOpened);
    a.onAdFullScreenContentClosed.remove(this,
                                         &AdMediation::RewardedAd_OnAdFullScreenContentClosed);
    a.onAdFullScreenContentFailed.remove(this,
                                         &AdMediation::RewardedAd_OnAdFullScreenContentFailed);
}

void AdMediation::RewardedAd_OnAdPaid(const gw::AdValue&) {
    PrintStatus("Rewarded Ad Paid");
    logAdEvent(EventCatalogue::RewardedPaid);
}

void AdMediation::RewardedAd_OnAdClicked() {
    PrintStatus("Rewarded Clicked");
}

void AdMediation::RewardedAd_OnAdImpressionRecorded() {
    PrintStatus("Rewarded Impression Recorded");
}

void AdMediation::RewardedAd_OnAdFullScreenContentOpened() {
    PrintStatus("Rewarded Opened");
    logAdEvent(EventCatalogue::RewardedOpened);
}

// Same order as for the interstitial: flags first so that the request passes its guard, then the
// handlers off, then the request, which destroys the old ad and sets the request flag again.
void AdMediation::RewardedAd_OnAdFullScreenContentClosed() {
    isRewardedAdRequested = false;
    IsRewardAdLoadedAdmob = false;
    if (rewardedAd) UnRegisterRewardedEvents(rewardedAd);
    RequestRewardedAdAdmob();
    logAdEvent(EventCatalogue::RewardedClosed);
}

// Unlike a failed interstitial showing, this asks for a new ad at once. The ad that failed is
// destroyed inside that request, so it needs no destroy call here.
void AdMediation::RewardedAd_OnAdFullScreenContentFailed(const gw::AdError&) {
    PrintStatus("Rewarded Failed");
    isRewardedAdRequested = false;
    IsRewardAdLoadedAdmob = false;
    if (rewardedAd) UnRegisterRewardedEvents(rewardedAd);
    RequestRewardedAdAdmob();
    logAdEvent(EventCatalogue::RewardedFailed);
}
