// racinggamemanager: the end of a race (win, loss, coins), pause, the panels' buttons and the
// rewarded offers.

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdWait.h"
#include "game/ads/TavreloSDK.h"
#include "game/racing/RaceRules.h"
#include "game/racing/aicontroller.h"
#include "game/racing/racinggamemanager.h"
#include "game/services/EventCatalogue.h"
#include "game/services/FirebaseManager.h"
#include "game/services/LevelScreen.h"
#include "game/services/SavedKeys.h"

namespace gw {

namespace {
using levelscreen::showNumber;
using levelscreen::storedCoins;

// The number is left off unless one is given, and level 0 still counts, since only negative values
// are dropped. A win on level index 3 is sent as "raceMode_levelFinishPanel_3".
void report(const EventText& text, int value = -1) {
    FirebaseManager::Instance()->LogFirebaseEvent(text, value);
}

// An empty reference is skipped, so a scene may leave a panel unassigned and callers need no check
// of their own.
void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
}  // namespace

// ---------------------------------------------------------------- win

void racinggamemanager::finishfunct() {
    if (outcome_ != Outcome::Racing) {
        Log::info("racinggamemanager: the player's car finished, but the race has already ended");
        return;
    }
    // Set before the steps below, so a second finish or a later failFunc returns at its guard and
    // the win's coins are paid once.
    outcome_ = Outcome::Won;
    closeOverlays();
    // A level with no opponent, or an opponent without the driver component, is passed over.
    if (GameObject* enemy = enemyCar())
        if (auto* driver = enemy->getComponent<aicontroller>()) driver->setEnabled(false);
    PlayerPrefs::SetInt(SavedKeys::racePlayedKey(lvlNum), 1);
    // Stops the clock, leaving in time the value that coinsUpdateFunc turns into the bonus.
    isTime = false;
    setShown(winPanel, true);
    setShown(mapcanvas, false);
    startCoroutine(finishWait());
    report(EventCatalogue::RaceLevelFinishPanel, lvlNum);
    if (engineSound) engineSound->stop();
    // The coins are stored at once rather than after the panel delay, so the payment does not
    // depend on finishWait reaching its end.
    coinsUpdateFunc();
}

// Swaps the win panel for the finish panel after 2 s of real time, so the swap still comes if the
// time scale is 0.
Coroutine racinggamemanager::finishWait() {
    facade().HideBanner();
    co_await WaitForSecondsRealtime(kEndPanelDelay);
    setShown(winPanel, false);
    setShown(levelFinishPanel, true);
}

// Pays the level's reward plus the time bonus. With 1000 coins stored, a reward of 300 and a bonus
// of 50, it stores 1350 and shows 350 as the win and 1350 as the total. currentCoins keeps the
// balance from before the payment, here 1000.
void racinggamemanager::coinsUpdateFunc() {
    currentCoins = storedCoins();
    // Kept in the member because twoXcoinssucces and reward work out the same sum again later.
    timeReward = race::timeBonus(time, timeReward);
    const int32_t paid = levelReward() + timeReward;
    PlayerPrefs::SetInt(SavedKeys::coins, currentCoins + paid);
    showNumber(levelrewardsText.get(), paid);
    showNumber(totalcoinstext.get(), storedCoins());
}

// ---------------------------------------------------------------- loss

void racinggamemanager::failFunc() {
    if (outcome_ != Outcome::Racing) {
        Log::info("racinggamemanager: the race was lost, but it has already ended");
        return;
    }
    // Shares its guard with the win, so whichever end comes first shuts out the other. A loss pays
    // nothing and leaves the level's played key alone.
    outcome_ = Outcome::Lost;
    closeOverlays();
    isTime = false;
    setShown(failPanel, true);
    setShown(mapcanvas, false);
    startCoroutine(failWait());
    report(EventCatalogue::RaceLevelFailedPanel, lvlNum);
    if (engineSound) engineSound->stop();
}

Coroutine racinggamemanager::failWait() {
    facade().HideBanner();
    co_await WaitForSecondsRealtime(kEndPanelDelay);
    setShown(failPanel, false);
    setShown(levelfailedPanel, true);
}

// The free-coins button leaves the pause panel up and sets the game running (the ad dialog
// does), so a race can end under the pause panel and the dialog; they would stand over the
// end panels. The offer stays, should its ad still come.
void racinggamemanager::closeOverlays() {
    if (rewardad && rewardad->gameObject().activeSelf()) rewardad->CancelDialog();
    setShown(pausePanel, false);
}

// ---------------------------------------------------------------- pause

void racinggamemanager::pauseBtnFunc() {
    if (engineSound) engineSound->stop();
    setShown(mapcanvas, false);
    // Scale 0 halts all waits in game time, while those in real time run on.
    Time::setTimeScale(0.f);
    report(EventCatalogue::RacePauseButton);
    setShown(pausePanel, true);
}

// Undoes pauseBtnFunc: time, engine sound and map come back, and the MREC ad is hidden along with
// the panel.
void racinggamemanager::resumeBtnFunc() {
    report(EventCatalogue::RaceResumeButton);
    Time::setTimeScale(1.f);
    if (engineSound) engineSound->play();
    setShown(pausePanel, false);
    setShown(mapcanvas, true);
    facade().HideMREC();
}

// ---------------------------------------------------------------- the panels' buttons

void racinggamemanager::leave(const EventText& event, Coroutine loading) {
    // Must come before the load: sceneloading waits in game time, and at the pause panel's scale
    // of 0 that wait would never end.
    Time::setTimeScale(1.f);
    report(event);
    startCoroutine(std::move(loading));
}

void racinggamemanager::homeBtnFUnc() {
    leave(EventCatalogue::RaceHomeButton, sceneloading(kMenuScene));
}

void racinggamemanager::restartBtnFUnc() {
    leave(EventCatalogue::RaceRestartButton, sceneloading(kRacingScene));
}

void racinggamemanager::nextBtnFunc() {
    Log::info(std::to_string(lvlNum));
    const int next = race::nextLevel(lvlNum);
    // Stored before the load, because the new scene's manager picks its level from this key. The
    // restart buttons leave the key alone and so get the same level again.
    PlayerPrefs::SetInt(SavedKeys::raceLevel, next);
    Log::info((lvlNum == race::kLevelCount - 1 ? "if" : "else") + std::to_string(next));
    leave(EventCatalogue::RaceNextButton, PauseSceneloading(kRacingScene));
}

void racinggamemanager::failureRestartBtnFunc() {
    leave(EventCatalogue::RacePausePanelRestartButton, PauseSceneloading(kRacingScene));
}

void racinggamemanager::pauseRestartBtnFunc() {
    leave(EventCatalogue::RacePausePanelRestartButton, PauseSceneloading(kRacingScene));
}

void racinggamemanager::pauseHomeBtnfunc() {
    leave(EventCatalogue::RacePausePanelHomeButton, PauseSceneloading(kMenuScene));
}

// Goes straight to the menu, with no event, delay or loading bar, unlike the buttons that pass
// through leave.
void racinggamemanager::back() {
    Time::setTimeScale(1.f);
    if (!engine().loadScene(kMenuScene))
        Log::error("racinggamemanager: the menu scene could not be loaded: " +
                   engine().lastSceneError());
}

// The slower way out: 2 s of game time first, then the same load as PauseSceneloading.
Coroutine racinggamemanager::sceneloading(int index) {
    co_await WaitForSeconds(kLoadingDelay);
    co_await PauseSceneloading(index);
}

Coroutine racinggamemanager::PauseSceneloading(int index) {
    return levelscreen::loadBehindBar(engine(), index, loadingPanel.get(), loadingSlider.get(),
                                      "racinggamemanager");
}

// ---------------------------------------------------------------- rewarded offers

void racinggamemanager::freeCoinsBtn() {
    facade().HideMREC();
    if (rewardad) rewardad->ShowAdDialog();
    // Nothing is paid here; the callback runs when a reward is earned. It captures this, which is
    // why onDisable has to close the offer.
    offer_.open([this] { freeCoinsSucces(); });
    report(EventCatalogue::PausePanelFreeCoins);
}

// Reads the balance afresh, since a race may have been won between the button press and the
// reward. With 200 coins at the press and a win of 350 in between, it adds 500 to 550 and stores
// 1050.
void racinggamemanager::freeCoinsSucces() {
    currentCoins = storedCoins();
    PlayerPrefs::SetInt(SavedKeys::coins, currentCoins + kFreeCoins);
}

void racinggamemanager::twoXCoinsFunc() {
    facade().HideMREC();
    if (rewardad) rewardad->ShowAdDialog();
    offer_.open([this] { twoXcoinssucces(); });
    report(EventCatalogue::FinishPanelDoubleCoins);
}

// Pays the win's sum a second time, which doubles it: after a win of 350 another 350 is added. It
// relies on timeReward still holding that win's bonus.
void racinggamemanager::twoXcoinssucces() {
    currentCoins = storedCoins();
    const int32_t paid = levelReward() + timeReward;
    PlayerPrefs::SetInt(SavedKeys::coins, currentCoins + paid);
    startCoroutine(reward());
    setShown(twoXCoinBtn, false);
    setShown(twoXrewardPanel, true);
    showNumber(moreCoinsText.get(), paid);
}

// Takes the single sum, not the doubled one, and hands the display work to the shared level-screen
// coroutine.
Coroutine racinggamemanager::reward() {
    return levelscreen::showDoubledWin(twoXrewardPanel.get(), levelrewardsText.get(),
                                       totalcoinstext.get(), levelReward() + timeReward);
}

// Drops an unpaid offer, so that a late reward cannot call back into a manager that has gone.
void racinggamemanager::onDisable() {
    offer_.close();
}

}  // namespace gw
