// The side panels of the menu: settings, exit, rate-us, the web links, the shop's free coins
// and the ad inspector.
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "game/ads/RewardAdWait.h"
#include "game/ads/TavreloSDK.h"
#include "game/boot/BuildSettings.h"
#include "game/menu/MenuActions.h"
#include "game/menu/mainmenumanager.h"
#include "game/services/EventCatalogue.h"
#include "game/services/SavedKeys.h"

using menu::setShown;

namespace {
// Ratings above this open the game's page in the store.
constexpr int32_t kStoreRating = 3;
}  // namespace

void mainmenumanager::settingBtnFunc() {
    setShown(menuPanel, false);
    setShown(settingPanel, true);
}

// ---- exit

void mainmenumanager::exitBtnfunc() {
    setShown(exitPanel, true);
    menu::replayOpening(exitPanel);
    TavreloSDK::Instance()->HideBanner();
}

void mainmenumanager::yesExitBtnFunc() {
    gw::Application::quit();
    gw::PlayerPrefs::SetInt(SavedKeys::appopenpref, 0);
}

void mainmenumanager::noExitBtnFunc() {
    TavreloSDK::Instance()->HideMREC();
    setShown(exitPanel, false);
}

// ---- rate-us

void mainmenumanager::rateusBtnfunc() {
    setShown(rateUsPanel, true);
    menu::replayOpening(rateUsPanel);
}

void mainmenumanager::starsBtnfunc(gw::GameObject* btn) {
    const std::optional<int32_t> count = btn ? menu::numberInName(*btn) : std::nullopt;
    if (!count) {
        gw::Log::error("starsBtnfunc: the star " + (btn ? btn->path() : "(none)") +
                       " is not named by its star count; the rating stays");
        return;
    }
    starsCount = *count;
    setStars(starsCount);
}

void mainmenumanager::setStars(int32_t lit) {
    for (size_t i = 0; i < starsBtn.size(); ++i) {
        gw::Image* image = starsBtn[i] ? starsBtn[i]->getComponent<gw::Image>() : nullptr;
        if (image) image->sprite = static_cast<int32_t>(i) < lit ? goldstar : blackStar;
    }
}

void mainmenumanager::rateBtnFunc() {
    setShown(rateUsPanel, false);
    if (starsCount > kStoreRating) BuildSettings::openLink("storeUrl");
    // The count stays: rating again without touching a star repeats the last choice.
    setStars(0);
    menu::logEvent(EventCatalogue::MainmenuRateUs, -1);
}

void mainmenumanager::closeRateUsBtnFunc() {
    setShown(rateUsPanel, false);
    setStars(0);
}

// ---- web links

void mainmenumanager::privacyBtnFunc(const std::string& strLink) {
    BuildSettings::openLink(strLink);
    menu::logEvent(EventCatalogue::MainmenuPrivacy, -1);
}

void mainmenumanager::moregamesBtnFunc(const std::string& link) {
    BuildSettings::openLink(link);
    menu::logEvent(EventCatalogue::MainmenuMoreGames, -1);
}

// ---- shop

void mainmenumanager::shopBtn() {
    setShown(shopPanel, true);
    menu::logEvent(EventCatalogue::MainmenuShop, -1);
}

void mainmenumanager::addCoinsBtnfunc() {
    if (rewardad) rewardad->ShowAdDialog();
    // A new press opens the offer again; there is only ever one pending.
    offerPending_ = true;
    if (!addCoins) {
        addCoins = true;
        subscribeReward();
    }
    menu::logEvent(EventCatalogue::ShopAddCoinsByReward, -1);
}

void mainmenumanager::coinSuccesFunc() {
    // A reward earned for no open offer of the menu pays nothing here.
    if (!offerPending_) return;
    offerPending_ = false;
    const int32_t coins = gw::PlayerPrefs::GetInt(SavedKeys::coins, 0);
    gw::PlayerPrefs::SetInt(SavedKeys::coins, coins + kFreeCoins);
    coinsUpdateFunc();
}

void mainmenumanager::onEnable() {
    if (addCoins) subscribeReward();
}

void mainmenumanager::onDisable() {
    offerPending_ = false;
    if (!addCoins) return;
    unsubscribeReward();
    addCoins = false;
}

void mainmenumanager::subscribeReward() {
    TavreloSDK::Instance()->OnRewardAdReward.add(this, &mainmenumanager::coinSuccesFunc);
}

void mainmenumanager::unsubscribeReward() {
    // Leaving the scene: nothing may be created now, so only a facade already found is used.
    if (TavreloSDK* facade = TavreloSDK::Existing())
        facade->OnRewardAdReward.remove(this, &mainmenumanager::coinSuccesFunc);
}

// ---- ad inspector

void mainmenumanager::addebbugerFunc() {
    TavreloSDK::Instance()->OpenAdInspector();
}
