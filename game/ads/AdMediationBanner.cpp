// Banner and medium rectangle. The SDK's view comes on screen by itself when its ad loads, so
// loading is showing; a hide asked for during the load is applied in the loaded handler. A
// view refreshes itself (a new ad in the same view): loaded comes again, and a refresh that
// finds no ad leaves the shown one in place.
#include "engine/services/AdNetwork.h"
#include "game/ads/AdMediation.h"

void AdMediation::RequestBannerAd() {
    PrintStatus("Creating banner view");
    // The flag stays set while the view loads and while it is held, so a repeated call does not
    // replace the view. DestroyBannerAd, a failed first load and the closing of the ad's
    // full-screen content clear it.
    if (isRequestedBannerAdmob) return;
    isRequestedBannerAdmob = true;
    IsBannerLoadedAdmob = false;
    // The release id decides whether the format is on, also in a debug build: with an empty one
    // the test id is not used either. The flag stays set, so further direct calls end at the guard
    // above.
    if (dataContainer.bannerAdmobID.empty()) return;
    if (bannerView) {
        bannerView->destroy();
        bannerView.reset();
    }
    // Goes before beginLoad: the old view's load is forgotten, so that its time-out cannot strike
    // the new one.
    forgetLoads(gw::AdFormat::Banner);
    AdSizeBanner = gw::AdSize::anchoredAdaptive(gw::ScreenOrientation::Landscape, 480);
    // Kept so that ShowBannerAdAdmob can tell whether the view stands where adPosition now asks
    // for it.
    LoadedBannerPosition = adPosition;
    const gw::AdRequest request = CreateAdRequest();
    bannerView =
        gw::BannerView::create(unitId(dataContainer.BannerAdmobTestID, dataContainer.bannerAdmobID),
                               AdSizeBanner, adPosition);
    // The time-out starts here and not at loadAd, so time spent waiting in the main-thread queue
    // counts towards kLoadTimeout.
    beginLoad(gw::AdFormat::Banner);
    // The queued step loads whatever view is held when it runs, so it keeps no view of its own.
    gw::Ref<AdMediation> self(this);
    gw::AdNetwork::current().runOnMainThread([self, request] {
        AdMediation* live = self.get();
        if (!live || !live->bannerView) return;
        live->bannerView->loadAd(request);
        live->attachBannerHandlers();
    });
    logAdEvent(EventCatalogue::BannerRequested);
}

// Needs a non-null bannerView, which the queued step has checked. The seven handlers here must
// match the seven removed in UnregisterBannerAds; one left behind would let the view call a
// component that no longer exists.
void AdMediation::attachBannerHandlers() {
    gw::BannerView& v = *bannerView;
    v.onAdLoaded.add(this, &AdMediation::Banner_OnBannerAdLoaded);
    v.onAdLoadFailed.add(this, &AdMediation::Banner_OnBannerAdLoadFailed);
    v.onAdPaid.add(this, &AdMediation::Banner_OnAdPaid);
    v.onAdClicked.add(this, &AdMediation::Banner_OnAdClicked);
    v.onAdImpressionRecorded.add(this, &AdMediation::Banner_OnAdImpressionRecorded);
    v.onAdFullScreenContentOpened.add(this, &AdMediation::Banner_OnAdFullScreenContentOpened);
    v.onAdFullScreenContentClosed.add(this, &AdMediation::Banner_OnAdFullScreenContentClosed);
}

void AdMediation::UnregisterBannerAds() {
    if (!bannerView) return;
    gw::BannerView& v = *bannerView;
    v.onAdLoaded.remove(this, &AdMediation::Banner_OnBannerAdLoaded);
    v.onAdLoadFailed.remove(this, &AdMediation::Banner_OnBannerAdLoadFailed);
    v.onAdPaid.remove(this, &AdMediation::Banner_OnAdPaid);
    v.onAdClicked.remove(this, &AdMediation::Banner_OnAdClicked);
    v.onAdImpressionRecorded.remove(this, &AdMediation::Banner_OnAdImpressionRecorded);
    v.onAdFullScreenContentOpened.remove(this, &AdMediation::Banner_OnAdFullScreenContentOpened);
    v.onAdFullScreenContentClosed.remove(this, &AdMediation::Banner_OnAdFullScreenContentClosed);
}

// A banner that is loaded at the asked position is simply shown again. If it was loaded at TopLeft
// and adPosition is now Bottom, the view is destroyed and a new one requested at Bottom, which
// comes on screen once its ad has loaded.
void AdMediation::ShowBannerAdAdmob() {
    if (IsBannerLoadedAdmob && adPosition == LoadedBannerPosition) {
        isBannerAdmobShowed = true;
        if (bannerView) bannerView->show();
    } else {
        // Not loaded, still loading, or wanted elsewhere: start again at the asked position.
        DestroyBannerAd();
        // Works only after the destroy, which clears isRequestedBannerAdmob; otherwise the request
        // would return at its guard.
        RequestBannerAd();
    }
    logAdEvent(EventCatalogue::BannerShowCalled);
}

// Keeps the view and its loaded flag, so the next show at the same position needs no load. It does
// not set BannerHideCalled, the flag the loaded handler reads to hide an ad that arrives later.
void AdMediation::HideBannerAdAdmob() {
    isBannerAdmobShowed = false;
    if (bannerView) bannerView->hide();
    logAdEvent(EventCatalogue::BannerHideCalled);
}

// Clears the request flag even when no view is held, for example after a request that stopped at
// an empty id. The event is logged in that case too.
void AdMediation::DestroyBannerAd() {
    PrintStatus("Banner Destroyed");
    isBannerAdmobShowed = false;
    isRequestedBannerAdmob = false;
    forgetLoads(gw::AdFormat::Banner);
    if (bannerView) {
        // Handlers come off first, so that tearing down the view raises nothing here.
        UnregisterBannerAds();
        bannerView->destroy();
        bannerView.reset();
    }
    logAdEvent(EventCatalogue::BannerDestroyed);
}

void AdMediation::Banner_OnBannerAdLoaded() {
    settleLatest(gw::AdFormat::Banner, nullptr);
    isBannerAdmobShowed = true;
    IsBannerLoadedAdmob = true;
    // Has to follow the flags above, because hiding sets isBannerAdmobShowed back to false. With a
    // hide asked for, the handler ends with loaded true and showed false. This is repeated for
    // each refreshed ad.
    if (BannerHideCalled) HideBannerAdAdmob();
    PrintStatus("banner loaded");
    logAdEvent(EventCatalogue::BannerLoaded);
}

void AdMediation::Banner_OnBannerAdLoadFailed(const gw::AdError& loadAdError) {
    settleLatest(gw::AdFormat::Banner, &loadAdError);
    // Tells a refresh from a first load. On a first load the loaded flag is still false, so the
    // code below removes the view; on a refresh the flag is true and the view still reports an ad.
    if (IsBannerLoadedAdmob && bannerView && bannerView->loaded()) {
        // A refresh found nothing: the ad on screen stays until the next one.
        PrintStatus("Banner refresh failed with error: " + loadAdError.message);
        return;
    }
    PrintStatus("Banner ad failed to load with error: " + loadAdError.message);
    // Clearing the request flag lets the next request through. Nothing is requested from here; the
    // facade's availability check does that after the back-off.
    isRequestedBannerAdmob = false;
    IsBannerLoadedAdmob = false;
    DestroyBannerAd();
    logAdEvent(EventCatalogue::BannerFailedToLoad);
}

void AdMediation::Banner_OnAdPaid(const gw::AdValue& adValue) {
    PrintStatus(paidLine("Banner ad received a paid event.", adValue));
    logAdEvent(EventCatalogue::BannerPaidEvent);
}

// The view and its loaded flag stay, so showing still works; only a new request is allowed again,
// and it would replace the view.
void AdMediation::Banner_OnAdFullScreenContentClosed() {
    isRequestedBannerAdmob = false;
}

// ---- MREC

void AdMediation::RequestMrecAdAdmob() {
    // Works as the banner's guard does, but a call to show never gets round it: ShowMrecAdAdmob
    // does not destroy first, so while a load is under way it changes nothing.
    if (isRequestedMrecAdmob) return;
    isRequestedMrecAdmob = true;
    IsLoadedMrecAdmob = false;
    // The flag stays set and no view exists. DestroyMrecAd leaves the flag alone without a view,
    // so later requests end at the guard.
    if (dataContainer.mrecAdmobID.empty()) return;
    if (mrecViewAdmob) {
        mrecViewAdmob->destroy();
        mrecViewAdmob.reset();
    }
    forgetLoads(gw::AdFormat::Mrec);
    mrecViewAdmob =
        gw::BannerView::create(unitId(dataContainer.MrecAdmobTestID, dataContainer.mrecAdmobID),
                               gw::AdSize::mediumRectangle(), gw::AdPosition::BottomLeft);
    const gw::AdRequest request = CreateAdRequest();
    // Starts the time-out, as for the banner, before the queued step has run.
    beginLoad(gw::AdFormat::Mrec);
    gw::Ref<AdMediation> self(this);
    gw::AdNetwork::current().runOnMainThread([self, request] {
        AdMediation* live = self.get();
        if (!live || !live->mrecViewAdmob) return;
        live->mrecViewAdmob->loadAd(request);
        live->attachMrecHandlers();
    });
}

// Needs a non-null mrecViewAdmob, and must be kept in step with the list in UnRegisterMrecAd.
void AdMediation::attachMrecHandlers() {
    gw::BannerView& v = *mrecViewAdmob;
    v.onAdLoaded.add(this, &AdMediation::MREC_OnMrecAdLoaded);
    v.onAdLoadFailed.add(this, &AdMediation::MREC_OnMrecAdLoadFailed);
    v.onAdPaid.add(this, &AdMediation::MREC_OnMrecAdPaid);
    v.onAdClicked.add(this, &AdMediation::MREC_OnMrecOnAdClicked);
    v.onAdImpressionRecorded.add(this, &AdMediation::MREC_OnMrecAdImpressionRecorded);
    v.onAdFullScreenContentOpened.add(this, &AdMediation::MREC_OnMrecAdFullScreenContentOpened);
    v.onAdFullScreenContentClosed.add(this, &AdMediation::MREC_OnMrecAdFullScreenContentClosed);
}

void AdMediation::UnRegisterMrecAd() {
    if (!mrecViewAdmob) return;
    gw::BannerView& v = *mrecViewAdmob;
    v.onAdLoaded.remove(this, &AdMediation::MREC_OnMrecAdLoaded);
    v.onAdLoadFailed.remove(this, &AdMediation::MREC_OnMrecAdLoadFailed);
    v.onAdPaid.remove(this, &AdMediation::MREC_OnMrecAdPaid);
    v.onAdClicked.remove(this, &AdMediation::MREC_OnMrecOnAdClicked);
    v.onAdImpressionRecorded.remove(this, &AdMediation::MREC_OnMrecAdImpressionRecorded);
    v.onAdFullScreenContentOpened.remove(this, &AdMediation::MREC_OnMrecAdFullScreenContentOpened);
    v.onAdFullScreenContentClosed.remove(this, &AdMediation::MREC_OnMrecAdFullScreenContentClosed);
}

void AdMediation::ShowMrecAdAdmob() {
    // Before the ad is loaded this only asks for it; the view then comes on screen by itself.
    if (!IsLoadedMrecAdmob) {
        RequestMrecAdAdmob();
        return;
    }
    if (mrecViewAdmob) mrecViewAdmob->show();
}

void AdMediation::HideMrecAdAdmob() {
    if (mrecViewAdmob) mrecViewAdmob->hide();
}

// Without a view it returns before touching any flag, unlike DestroyBannerAd.
void AdMediation::DestroyMrecAd() {
    if (!mrecViewAdmob) return;
    isRequestedMrecAdmob = false;
    forgetLoads(gw::AdFormat::Mrec);
    UnRegisterMrecAd();
    mrecViewAdmob->destroy();
    mrecViewAdmob.reset();
}

void AdMediation::MREC_OnMrecAdLoaded() {
    settleLatest(gw::AdFormat::Mrec, nullptr);
    IsLoadedMrecAdmob = true;
    // Applies a hide that was asked for during the load, and again after each refresh while
    // MrecHideCalled is set.
    if (MrecHideCalled && mrecViewAdmob) mrecViewAdmob->hide();
}

// A failed load is tried again once the back-off for its kind of error has passed (at once
// would ask the network many times a second while it has no ad or cannot be reached).
void AdMediation::MREC_OnMrecAdLoadFailed(const gw::AdError& obj) {
    // Comes first, because the back-off has to take note of this error before mayRetry and retryAt
    // are read below.
    settleLatest(gw::AdFormat::Mrec, &obj);
    if (IsLoadedMrecAdmob && mrecViewAdmob && mrecViewAdmob->loaded()) return;  // a refresh
    // Cleared here as well as in DestroyMrecAd, which skips it when no view is held; a flag left
    // set would stop the retry at the guard.
    isRequestedMrecAdmob = false;
    IsLoadedMrecAdmob = false;
    DestroyMrecAd();
    // Retries at once if the back-off allows it, else waits for what remains of it: with retryAt()
    // at 118 and now() at 100, the coroutine is given 18 s.
    if (mayRetry(gw::AdFormat::Mrec))
        RequestMrecAdAdmob();
    else
        startCoroutine(retryMrecAfter(retryOf(gw::AdFormat::Mrec).retryAt() - now()));
}

void AdMediation::MREC_OnMrecAdPaid(const gw::AdValue&) {
    PrintStatus("MRec Ad Paid");
}
void AdMediation::MREC_OnMrecOnAdClicked() {
    PrintStatus("MRec Ad Clicked");
}
void AdMediation::MREC_OnMrecAdImpressionRecorded() {
    PrintStatus("MRec Ad Impression Recorded");
}
void AdMediation::MREC_OnMrecAdFullScreenContentOpened() {
    PrintStatus("MRec Ad Opened");
}
// The loaded flag and the view stay, so ShowMrecAdAdmob still shows the view, while a new request
// would replace it.
void AdMediation::MREC_OnMrecAdFullScreenContentClosed() {
    isRequestedMrecAdmob = false;
}
