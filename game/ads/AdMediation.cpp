/*
 * Brings up the ad network SDK with the player's consent value and holds the steps that the
 * formats share: building requests, status lines and analytics events. Init copies the unit ids,
 * settles NPA and configures the SDK before it asks for initialization. The completion callback is
 * passed on to the main thread, where the adapters' states are reported and a coroutine asks for
 * the first full-screen ads one after another. NPA has to be settled before the first request,
 * because CreateAdRequest copies it into each one. Callbacks hold a gw::Ref and do nothing once
 * the component is gone.
 */
#include "game/ads/AdMediation.h"

#include <ctime>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AdNetwork.h"
#include "game/ads/AdsConfig.h"
#include "game/ads/TavreloSDK.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SavedKeys.h"

GW_COMPONENT(AdMediation);

namespace {

const gw::EnumNames kPositionNames{
    {"Top", "Bottom", "TopLeft", "TopRight", "BottomLeft", "BottomRight", "Center"}};

// The text is in the device's local time zone. A four-digit year gives 19 characters and the
// terminator, which fits the 32 bytes. localtime_r fills the caller's struct, so no shared static
// buffer is involved.
std::string localDateTime() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

}  // namespace

// Registers flags, positions and the consent text; the ad objects, the unit ids and the load
// bookkeeping are not registered.
void AdMediation::fields(gw::Fields& f) {
    Component::fields(f);
    f("isBannerAdmobShowed", isBannerAdmobShowed)("BannerHideCalled", BannerHideCalled);
    f("IsBannerLoadedAdmob", IsBannerLoadedAdmob)("IsLoadedMrecAdmob", IsLoadedMrecAdmob);
    f("MrecHideCalled", MrecHideCalled);
    f.enumeration("adPosition", adPosition, kPositionNames);
    f.enumeration("LoadedBannerPosition", LoadedBannerPosition, kPositionNames);
    f("IsRewardAdLoadedAdmob", IsRewardAdLoadedAdmob)("isRewardedInterLoaded",
                                                      isRewardedInterLoaded);
    f("isRequestedBannerAdmob", isRequestedBannerAdmob)("isRequestedMrecAdmob",
                                                        isRequestedMrecAdmob);
    f("isRewardedAdRequested", isRewardedAdRequested);
    f("IsPriorityIntersitialLoadedAdmob", IsPriorityIntersitialLoadedAdmob);
    f("isPriorityIntersitialRequested", isPriorityIntersitialRequested);
    f("NPA", NPA)("isDebugBuild", isDebugBuild)("isRewardedInterRequested",
                                                isRewardedInterRequested);
}

// Handlers point at this component; none may outlive it.
void AdMediation::onDestroy() {
    // Unmutes only if this component did the muting. Without this, destroying it under a
    // full-screen ad would leave the game silent.
    if (gameCovered_) engine().system<gw::AudioSystem>().setMuted(false);
    // The two view calls return on a null view themselves; the three ad calls dereference their
    // argument, hence the checks in front of them.
    UnregisterBannerAds();
    UnRegisterMrecAd();
    if (priority_interstitialAd) UnRegisterPriority_InterAdEvents(priority_interstitialAd);
    if (rewardedAd) UnRegisterRewardedEvents(rewardedAd);
    if (appOpenAd) UnRegisterAppClosedEventHandlers(appOpenAd);
}

// The final newline keeps one status to a line: "TV>> " and "Banner Destroyed" append "TV>> Banner
// Destroyed\n" to the text passed as a. The debug panel's strip counts its lines by it.
std::string AdMediation::StringConcat(const std::string& a, const std::string& b,
                                      const std::string& c) {
    return a + b + c + "\n";
}

void AdMediation::PrintStatus(const std::string& message) {
    gw::Log::info("TV>> " + message);
    TavreloSDK* facade = TavreloSDK::Instance();
    if (facade->enableDebugger)
        facade->setDebugText(StringConcat(facade->debugText(), "TV>> ", message));
}

void AdMediation::logAdEvent(const EventText& event) {
    FirebaseManager::Instance()->LogFirebaseEvent(event, -1);
}

// A stored answer is returned as it stands and wins over the purpose consents: "1" with purposes
// "111" gives "1". With the absent text, purposes "101" give "0" and "011" give "1", since only
// the first character is read.
std::string AdMediation::ConsentValue(const std::string& npaText,
                                      const std::string& purposeConsents) {
    if (npaText != SavedKeys::npaAbsentText) return npaText;
    // No answer from the own popup: purpose 1 consented means personalised ads ("0"); refused,
    // empty or unreadable means none ("1").
    return !purposeConsents.empty() && purposeConsents[0] == '1' ? "0" : "1";
}

// The value is copied when the request is built. A request that waits in the main-thread queue
// keeps the consent it was built with, even if NPA changes meanwhile.
gw::AdRequest AdMediation::CreateAdRequest() const {
    gw::AdRequest request;
    request.addExtra("npa", NPA);
    return request;
}

void AdMediation::Init() {
    PrintStatus("Initialization started at: " + localDateTime());
    dataContainer = TavreloSDK::Instance()->commonIds;
    const std::string purposes = gw::PlayerPrefs::GetString(SavedKeys::IABTCF_PurposeConsents,
                                                            SavedKeys::purposeConsentsAbsent);
    PrintStatus("NPA string: " + purposes);
    // The absent text is passed as the default, so that ConsentValue can tell a missing answer
    // from a stored one.
    NPA = ConsentValue(gw::PlayerPrefs::GetString(SavedKeys::npa, SavedKeys::npaAbsentText),
                       purposes);
    // unitId picks between test and release ids by this flag, so it is set before the first load.
    isDebugBuild = AdsConfig::current().debugBuild;
    SetConsetsForAllAdapters();

    gw::AdNetwork& network = gw::AdNetwork::current();
    // Set before initialize, so that events are on the main thread from the start; the flags of
    // this class have no lock.
    network.setRaiseEventsOnMainThread(true);
    network.setRequestConfiguration({{AdsConfig::current().testDeviceId}});
    gw::Ref<AdMediation> self(this);
    network.initialize([self](const gw::InitializationStatus& status) {
        if (AdMediation* live = self.get()) live->HandleInitCompleteAction(status);
    });
    // These resets run after initialize was called, yet they cannot wipe the result of a start-up
    // load: the first of those waits 0.25 s in LoadAdsPreodically.
    IsBannerLoadedAdmob = false;
    IsPriorityIntersitialLoadedAdmob = false;
    IsRewardAdLoadedAdmob = false;
    IsLoadedMrecAdmob = false;
}

// Only reports the value, and prints nothing for a text other than "0" or "1". The consent reaches
// the network as the "npa" extra of each request.
void AdMediation::SetConsetsForAllAdapters() {
    if (NPA == "0")
        PrintStatus("We got consent");
    else if (NPA == "1")
        PrintStatus("No consent");
}

// The status is captured by value, because the queued step may run after the caller's reference
// has ended.
void AdMediation::HandleInitCompleteAction(const gw::InitializationStatus& initstatus) {
    PrintStatus("Initialization Cpmpleted at: " + localDateTime());
    gw::Ref<AdMediation> self(this);
    gw::AdNetwork::current().runOnMainThread([self, initstatus] {
        if (AdMediation* live = self.get()) live->CheckAdapterInitilization(initstatus);
    });
}

// Adapters that are not ready do not hold the ads back: the loads start whatever the states are,
// even with an empty map.
void AdMediation::CheckAdapterInitilization(const gw::InitializationStatus& initStatus) {
    const auto& adapters = initStatus.adapterStatusMap;
    PrintStatus("Adapter Staus Map Size " + std::to_string(adapters.size()));
    for (const auto& [name, status] : adapters)
        PrintStatus((status.state == gw::AdapterState::Ready ? "Adapter: Initilized "
                                                             : "Adapter: Not Ready ") +
                    name);
    startCoroutine(LoadAdsPreodically());
}

// Runs once per completed initialization. Counted from its start, app-open is asked for at about
// 0.25 s, the interstitial at 0.5 s and the rewarded ad at 1 s, so the loads do not all start
// together.
gw::Coroutine AdMediation::LoadAdsPreodically() {
    co_await gw::WaitForSeconds(0.25);
    LoadAppOpen();
    co_await gw::WaitForSeconds(0.25);
    LoadPriorityInterstitialAd();
    co_await gw::WaitForSeconds(0.5);
    RequestRewardedAdAdmob();
}

void AdMediation::OpenAdInspector() {
    PrintStatus("Opening Ad inspector.");
    gw::Ref<AdMediation> self(this);
    // A null error means success.
    gw::AdNetwork::current().openAdInspector([self](const gw::AdError* error) {
        AdMediation* live = self.get();
        if (!live) return;
        if (error)
            live->PrintStatus("Ad inspector failed to open with error: " + error->toString());
        else
            live->PrintStatus("Ad inspector opened successfully.");
    });
}

// The amount is written as the SDK gives it, with no conversion of units.
std::string AdMediation::paidLine(const char* what, const gw::AdValue& value) {
    return std::string(what) + " (currency: " + value.currencyCode +
           ", value: " + std::to_string(value.value);
}
