// gamemanager: the end of a level (finish, failure), pause, navigation and coins.

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdWait.h"
#include "game/ads/TavreloSDK.h"
#include "game/construction/LevelActions.h"
#include "game/construction/gamemanager.h"
#include "game/services/EventCatalogue.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SavedKeys.h"

namespace gw {

namespace {
constexpr int32_t kTimeBonus = 200;
constexpr int32_t kFreeCoins = 500;
// Next from the last levels goes to a level drawn from 0 up to this one.
constexpr int kLastLevelBeforeWrap = 18;
constexpr int kWrapFrom = 20;
// A background load reports this progress once only the switch remains.
constexpr float kLoadedProgress = 0.9f;

void report(const EventText& text, int value = -1) {
    FirebaseManager::Instance()->LogFirebaseEvent(text, value);
}

int32_t storedCoins() {
    return PlayerPrefs::GetInt(SavedKeys::coins, 0);
}

void setText(const Ref<Text>& label, int32_t value) {
    if (label) label->text = std::to_string(value);
}
}  // namespace

// ---------------------------------------------------------------- finish

void gamemanager::finishSequence() {
    levelFinishPanelFunc();
    PlayerPrefs::SetInt(SavedKeys::playedKey(levelNum), 1);
}

void gamemanager::levelFinishPanelFunc() {
    // Several triggers can report the same finish (a heap after 100 %, a stone after the
    // last one); the level pays and shows its panels once.
    if (levelPaid_) return;
    levelPaid_ = true;
    isTime = false;
    closeOverlays();
    if (engineSound) engineSound->stop();
    coinsUpdateFunc();
    report(EventCatalogue::GamePlayLevelFinishPanel, levelNum);
    startCoroutine(finishRoutine());
}

Coroutine gamemanager::finishRoutine() {
    facade().HideBanner();
    act::show(congratsPanel);
    co_await WaitForSecondsRealtime(2);
    act::hide(congratsPanel);
    act::show(levelfinishpanel);
}

void gamemanager::timerewardFunc() {
    if (time > 200.f || (time > 100.f && time < 200.f) || (time > 0.f && time < 100.f))
        timeRewards = kTimeBonus;
}

void gamemanager::coinsUpdateFunc() {
    currentCoins = storedCoins();
    timerewardFunc();
    const int32_t paid = levelReward() + timeRewards;
    PlayerPrefs::SetInt(SavedKeys::coins, currentCoins + paid);
    setText(levelrewardsText, paid);
    setText(totalcoinstext, storedCoins());
}

// ---------------------------------------------------------------- failure

void gamemanager::levelFailedPanelFunc() {
    isTime = false;
    closeOverlays();
    act::show(levelFailedPanel);
    startCoroutine(failureRoutine());
    report(EventCatalogue::GamePlayLevelFailedPanel, levelNum);
    Time::setTimeScale(0.f);
}

Coroutine gamemanager::failureRoutine() {
    facade().HideBanner();
    act::show(failedPanel);
    co_await WaitForSecondsRealtime(2);
    act::hide(failedPanel);
}

// ---------------------------------------------------------------- pause

void gamemanager::pauseBtnfunc() {
    Time::setTimeScale(0.f);
    if (engineSound) engineSound->stop();
    act::hide(gamePLaytextImg);
    report(EventCatalogue::GamePlayPauseButton);
    act::show(pausepanel);
}

void gamemanager::resumeBtnfunc() {
    Time::setTimeScale(1.f);
    facade().HideMREC();
    if (engineSound) engineSound->play();
    act::hide(pausepanel);
    report(EventCatalogue::GamePlayResumeButton);
}

// ---------------------------------------------------------------- navigation

void gamemanager::navigate(Coroutine loading) {
    Time::setTimeScale(1.f);
    startCoroutine(std::move(loading));
}

void gamemanager::homeBtn() {
    report(EventCatalogue::GamePlayHomeButton);
    navigate(sceneloading(kMenuScene));
}

void gamemanager::restartLevelBtnFunc() {
    report(EventCatalogue::GamePlayRestartLevelButton);
    levelNum = PlayerPrefs::GetInt(SavedKeys::levelNumber, 0);
    navigate(sceneloading(kConstructionScene));
}

void gamemanager::pauserestartLevelBtnFunc() {
    report(EventCatalogue::PausePanelRestartButton);
    levelNum = PlayerPrefs::GetInt(SavedKeys::levelNumber, 0);
    navigate(restartBtnSceneloading(kConstructionScene));
}

void gamemanager::pausehomeBtn() {
    report(EventCatalogue::PausePanelHomeButton);
    facade().HideMREC();
    navigate(restartBtnSceneloading(kMenuScene));
}

void gamemanager::nextLevelBtnFunc() {
    report(EventCatalogue::GamePlayNextLevelButton);
    levelNum = PlayerPrefs::GetInt(SavedKeys::levelNumber, 0) + 1;
    int32_t next = levelNum;
    if (next >= kWrapFrom) next = Random::range(0, kLastLevelBeforeWrap + 1);
    PlayerPrefs::SetInt(SavedKeys::levelNumber, next);
    navigate(restartBtnSceneloading(kConstructionScene));
}

void gamemanager::previousLevelBtnFunc() {
    report(EventCatalogue::GamePlayPreviousLevelButton);
    // No lower bound: the menu stores a level before it starts a construction level again.
    levelNum = PlayerPrefs::GetInt(SavedKeys::levelNumber, 0) - 1;
    PlayerPrefs::SetInt(SavedKeys::levelNumber, levelNum);
    Time::setTimeScale(1.f);
    if (!engine().loadScene(kMenuScene))
        Log::error("gamemanager: the menu scene could not be loaded: " + engine().lastSceneError());
}

Coroutine gamemanager::sceneloading(int index) {
    co_await WaitForSeconds(2);
    co_await restartBtnSceneloading(index);
}

Coroutine gamemanager::restartBtnSceneloading(int index) {
    std::shared_ptr<AsyncOperation> load = engine().loadSceneAsync(index);
    act::show(loadingPanel);
    if (!load) {
        Log::error("gamemanager: scene " + std::to_string(index) +
                   " could not be loaded: " + engine().lastSceneError());
        co_return;
    }
    while (!load->isDone && !load->failed) {
        if (loadingBar)
            loadingBar->setValue(std::clamp(load->progress / kLoadedProgress, 0.f, 1.f));
        co_await NextFrame();
    }
}

// ---------------------------------------------------------------- rewarded offers

void gamemanager::freeCoinsBtn() {
    facade().HideMREC();
    if (rewardad) rewardad->ShowAdDialog();
    openOffer(Offer::FreeCoins);
    report(EventCatalogue::PausePanelFreeCoins);
}

void gamemanager::twoXCoinsFunc() {
    facade().HideMREC();
    if (rewardad) rewardad->ShowAdDialog();
    openOffer(Offer::DoubleCoins);
    report(EventCatalogue::FinishPanelDoubleCoins);
}

// The level's end closes what a paused player may have open: the free-coins button leaves the
// pause panel up and sets the game running, so the level can end under the pause panel and the
// rewarded-ad dialog, which would stand over the finish or failure panel. The offer stays,
// should its ad still come.
void gamemanager::closeOverlays() {
    if (rewardad && rewardad->gameObject().activeSelf()) rewardad->CancelDialog();
    act::hide(pausepanel);
}

void gamemanager::openOffer(Offer offer) {
    // One pending offer at a time: a new press replaces the offer that waits (whose ad may
    // have failed), so one earned reward pays one offer once.
    pendingOffer_ = offer;
    if (rewardSubscribed_) return;
    facade().OnRewardAdReward.add(this, &gamemanager::onRewardEarned);
    rewardSubscribed_ = true;
}

void gamemanager::onRewardEarned() {
    const Offer offer = pendingOffer_;
    pendingOffer_ = Offer::None;
    if (offer == Offer::FreeCoins) freeCoinsSucces();
    if (offer == Offer::DoubleCoins) twoXcoinssucces();
}

void gamemanager::freeCoinsSucces() {
    currentCoins = storedCoins();
    PlayerPrefs::SetInt(SavedKeys::coins, currentCoins + kFreeCoins);
}

void gamemanager::twoXcoinssucces() {
    currentCoins = storedCoins();
    const int32_t paid = levelReward() + timeRewards;
    PlayerPrefs::SetInt(SavedKeys::coins, currentCoins + paid);
    startCoroutine(rewardDisplayRoutine());
    act::hide(doubleCoinBtn);
    act::show(twoXrewardPanel);
    setText(moreCoinsText, paid);
}

Coroutine gamemanager::rewardDisplayRoutine() {
    co_await WaitForSeconds(2);
    act::hide(twoXrewardPanel);
    if (levelrewardsText) act::restartTweens(&levelrewardsText->gameObject());
    setText(levelrewardsText, (levelReward() + timeRewards) * 2);
    co_await WaitForSeconds(1);
    setText(totalcoinstext, storedCoins());
    if (totalcoinstext) act::restartTweens(&totalcoinstext->gameObject());
}

void gamemanager::onDisable() {
    // Leaving the scene drops the pending offer with the subscription. Only a facade that is
    // still there is told: while the engine shuts down none may be made.
    pendingOffer_ = Offer::None;
    TavreloSDK* sdk = engine().findObjectOfType<TavreloSDK>();
    if (sdk && rewardSubscribed_) sdk->OnRewardAdReward.remove(this, &gamemanager::onRewardEarned);
    rewardSubscribed_ = false;
    if (sdk) sdk->ShowMREC();
    if (Application::quitRequested()) PlayerPrefs::SetInt(SavedKeys::appopenpref, 0);
}

}  // namespace gw
