/*
 * Runs one puzzle level from the countdown to the payout and the scene change. The countdown and
 * the board's completion report meet at outcome_: whichever moves it off Playing first decides the
 * level, and the other then changes no coins and shows no panel. Each ending goes on as a
 * coroutine that spaces its panels out in game time. Coins live in PlayerPrefs and are read again
 * before each payment, while levelNum and timeReward carry the finish payout over to the
 * double-coins offer. An offer only leaves a callback in offer_, which pays when the reward is
 * earned.
 */
#include "game/puzzle/puzzleUImanager.h"

#include "engine/assets/ValidationContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/fx/TweenAnimation.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdWait.h"
#include "game/ads/TavreloSDK.h"
#include "game/services/EventCatalogue.h"
#include "game/services/FirebaseManager.h"
#include "game/services/LevelScreen.h"
#include "game/services/SavedKeys.h"

namespace gw {

GW_COMPONENT(puzzleUImanager);

namespace {
constexpr float kBlackImageShare = 0.6f;
// Seconds of game time from the finished picture to the congratulation, and on to the panel.
constexpr double kPictureSeconds = 3.0;
constexpr double kCongratsSeconds = 2.0;
constexpr double kLoseSeconds = 1.0;  // the lose panel before the fail panel
constexpr double kExtraCoinsSeconds = 2.0;
constexpr double kTotalSeconds = 1.0;

void report(const EventText& text) {
    FirebaseManager::Instance()->LogFirebaseEvent(text, -1);
}

int32_t storedCoins() {
    return PlayerPrefs::GetInt(SavedKeys::coins, 0);
}

// An unset label is skipped, as is an unset object in setShown, so a scene may leave some of them
// out.
void setText(const Ref<Text>& label, int32_t value) {
    if (label) label->text = std::to_string(value);
}

void setShown(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

// Gives null for an index outside the list, which setShown ignores; a levelNum with no entry
// therefore shows and hides nothing.
GameObject* entry(const std::vector<Ref<GameObject>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

// Restarts every TweenAnimation on the label's object, so the label animates again when its number
// changes.
void replay(const Ref<Text>& label) {
    if (!label) return;
    for (TweenAnimation* a : label->gameObject().getComponents<TweenAnimation>()) a->restart();
}
}  // namespace

// The static lives inside the function, so it is constructed on first use, whichever component
// asks first.
Ref<puzzleUImanager>& puzzleUImanager::registered() {
    static Ref<puzzleUImanager> manager;
    return manager;
}

puzzleUImanager* puzzleUImanager::instance() {
    return registered().get();
}

void puzzleUImanager::fields(Fields& f) {
    Component::fields(f);
    f("blackImg", blackImg)("canvas", canvas)("levelNum", levelNum)("timeReward", timeReward)(
        "time", time)("rewardad", rewardad)("gamePlayMusic", gamePlayMusic)("puzzleOkSound",
                                                                            puzzleOkSound);
    f("congratsPanel", congratsPanel)("finishPanel", finishPanel)("losePanel", losePanel)(
        "failPanel", failPanel)("pausePanel", pausePanel)("loadingPanel", loadingPanel)(
        "twoXrewardPanel", twoXrewardPanel)("loadingBar", loadingBar)("twoXCoinBtn", twoXCoinBtn);
    f("timerText", timerText)("levelrewardsText", levelrewardsText)("moreCoinsText", moreCoinsText)(
        "totalcoinstext", totalcoinstext);
    f("levels", levels)("levelSprites", levelSprites)("levelRewards", levelRewards)("isTime",
                                                                                    isTime);
    f("levelTimes", levelTimes);
}

void puzzleUImanager::methods(Methods& m) {
    // The coin grants are left out: only an earned reward of an open offer pays.
    m("pauseBtnFunc", &puzzleUImanager::pauseBtnFunc);
    m("freeCoinsBtn", &puzzleUImanager::freeCoinsBtn);
    m("timerewardFunc", &puzzleUImanager::timerewardFunc);
    m("twoXCoinsFunc", &puzzleUImanager::twoXCoinsFunc);
    m("fakeADSceneload", &puzzleUImanager::fakeADSceneload);
    m("simpleSceneload", &puzzleUImanager::simpleSceneload);
}

void puzzleUImanager::validate(ValidationContext& v) const {
    const size_t n = kLevelCount;
    v.requireEntries("levels", levels.size(), n);
    v.requireEntries("levelSprites", levelSprites.size(), n);
    v.requireEntries("levelRewards", levelRewards.size(), n);
    // Time limits are optional as a whole: an empty list keeps the scene's own time, but a list
    // that is present must cover every level.
    if (!levelTimes.empty()) v.requireEntries("levelTimes", levelTimes.size(), n);
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string field = "levels[" + std::to_string(i) + "]";
        if (GameObject* level = levels[i].get())
            v.requireDescendant(*level, "piece", field);
        else
            v.fault(field, "is empty; every level needs its board layout");
    }
    for (size_t i = 0; i < levelSprites.size(); ++i)
        if (!levelSprites[i])
            v.fault("levelSprites[" + std::to_string(i) + "]",
                    "is empty; every level needs its finished picture");
}

// ---------------------------------------------------------------- start and each frame

void puzzleUImanager::awake() {
    // The first manager to wake while none is live registers itself; one left behind by an
    // unloaded scene reads as not live.
    if (!registered()) registered() = this;
    levelscreen::sizeToCanvas(blackImg.get(), canvas.get(), kBlackImageShare);
}

void puzzleUImanager::start() {
    facade().HideMREC();
    // The time scale outlives a scene, so the level sets it to 1 itself and does not depend on
    // what the last scene left.
    Time::setTimeScale(1.f);
    levelscreen::playLevelMusic(gamePlayMusic.get());
    // Reads the saved level directly because levelNum is filled in by the board, and this way the
    // time limit does not depend on which of the two starts first.
    const int stored = PlayerPrefs::GetInt(SavedKeys::puzzleLevel, 0);
    if (stored >= 0 && static_cast<size_t>(stored) < levelTimes.size())
        time = levelTimes[static_cast<size_t>(stored)];
}

void puzzleUImanager::update() {
    // Counting comes before the text, so the label shows this frame's time.
    countDown();
    if (timerText) timerText->text = levelscreen::countdownText(time);
}

void puzzleUImanager::countDown() {
    if (!isTime) return;
    time -= Time::deltaTime();
    // failFunc clears isTime, so the next frame returns at the top and the failure is not started
    // again.
    if (time <= 0.f) failFunc();
}

// ---------------------------------------------------------------- pause

void puzzleUImanager::pauseBtnFunc() {
    Time::setTimeScale(0.f);
    report(EventCatalogue::PuzzlePauseButton);
    setShown(pausePanel, true);
}

// ---------------------------------------------------------------- finish

void puzzleUImanager::finishFunc() {
    if (outcome_ != Outcome::Playing) {
        Log::info("puzzle: the picture is complete, but the level has already ended");
        return;
    }
    // The outcome and the stopped countdown come first, so the time left can no longer change
    // while the bonus is worked out from it. The coins are stored before the waits in finishWait,
    // so leaving during the congratulation does not lose them.
    outcome_ = Outcome::Finished;
    isTime = false;
    coinsUpdateFunc();
    setShown(entry(levels, levelNum), false);
    setShown(entry(levelSprites, levelNum), true);
    startCoroutine(finishWait());
}

void puzzleUImanager::timerewardFunc() {
    if (time > 200.f)
        timeReward = 200;
    else if (time > 100.f && time < 200.f)
        timeReward = 100;
    else if (time > 0.f && time < 100.f)
        timeReward = 50;
}

// Settles the time bonus first, because paid includes it. With a level reward of 300 and 150
// seconds left the bonus is 100, so 400 coins are added and shown as the level's reward.
void puzzleUImanager::coinsUpdateFunc() {
    const int32_t coins = storedCoins();
    timerewardFunc();
    const int32_t paid = levelReward() + timeReward;
    PlayerPrefs::SetInt(SavedKeys::coins, coins + paid);
    setText(levelrewardsText, paid);
    setText(totalcoinstext, storedCoins());
}

// Shows the congratulation 3 seconds after the finish and the finish panel at 5. Only then is the
// level marked as played, so a scene left earlier does not set the mark.
Coroutine puzzleUImanager::finishWait() {
    co_await WaitForSeconds(kPictureSeconds);
    facade().HideBanner();
    setShown(congratsPanel, true);
    co_await WaitForSeconds(kCongratsSeconds);
    setShown(finishPanel, true);
    PlayerPrefs::SetInt(SavedKeys::puzzlePlayedKey(levelNum), 1);
}

// A level with no entry in levelRewards pays 0, which leaves just the time bonus.
int32_t puzzleUImanager::levelReward() const {
    if (levelNum < 0 || static_cast<size_t>(levelNum) >= levelRewards.size()) return 0;
    return levelRewards[static_cast<size_t>(levelNum)];
}

// ---------------------------------------------------------------- fail

void puzzleUImanager::failFunc() {
    // Cleared before the outcome check, so the countdown stops even if the level has already
    // ended.
    isTime = false;
    if (outcome_ != Outcome::Playing) return;
    outcome_ = Outcome::Failed;
    facade().HideBanner();
    startCoroutine(failWait());
}

// The lose panel appears at once and stays active under this coroutine when the fail panel follows
// a second later.
Coroutine puzzleUImanager::failWait() {
    setShown(losePanel, true);
    co_await WaitForSeconds(kLoseSeconds);
    setShown(failPanel, true);
}

// ---------------------------------------------------------------- rewarded offers

void puzzleUImanager::freeCoinsBtn() {
    if (rewardad) rewardad->ShowAdDialog();
    // Nothing is paid here; freeCoinsSucces runs only when the offer's reward is earned.
    offer_.open([this] { freeCoinsSucces(); });
    report(EventCatalogue::PausePanelFreeCoins);
}

void puzzleUImanager::freeCoinsSucces() {
    PlayerPrefs::SetInt(SavedKeys::coins, storedCoins() + kFreeCoins);
}

void puzzleUImanager::twoXCoinsFunc() {
    facade().HideMREC();
    if (rewardad) rewardad->ShowAdDialog();
    offer_.open([this] { twoXcoinssucces(); });
    report(EventCatalogue::FinishPanelDoubleCoins);
}

// Pays the finish amount a second time, using the timeReward kept from the finish. If the finish
// paid 400, this adds another 400 and moreCoinsText shows 400, while reward() later raises the
// level label to 800.
void puzzleUImanager::twoXcoinssucces() {
    const int32_t coins = storedCoins();
    Log::info(std::to_string(coins));
    const int32_t paid = levelReward() + timeReward;
    PlayerPrefs::SetInt(SavedKeys::coins, coins + paid);
    startCoroutine(reward());
    setShown(twoXCoinBtn, false);
    setShown(twoXrewardPanel, true);
    setText(moreCoinsText, paid);
}

// Changes only what is on screen, since the coins are already stored: the extra-coins panel closes
// after 2 seconds as the doubled reward appears, and the new total follows 1 second later.
Coroutine puzzleUImanager::reward() {
    co_await WaitForSeconds(kExtraCoinsSeconds);
    setShown(twoXrewardPanel, false);
    replay(levelrewardsText);
    setText(levelrewardsText, 2 * (levelReward() + timeReward));
    co_await WaitForSeconds(kTotalSeconds);
    setText(totalcoinstext, storedCoins());
    replay(totalcoinstext);
}

void puzzleUImanager::onDisable() {
    // The offer's callback captures this component, so the offer is closed when the component is
    // disabled.
    offer_.close();
}

// ---------------------------------------------------------------- scene loading

void puzzleUImanager::fakeADSceneload(int index) {
    startCoroutine(fakeADSceneloading(index));
}

void puzzleUImanager::simpleSceneload(int index) {
    startCoroutine(simapleSceneloading(index));
}

// Both load the same way; the panels use one or the other as the level designer chose.
Coroutine puzzleUImanager::fakeADSceneloading(int index) {
    // Has no co_await of its own, so it is a plain function that passes the inner coroutine on to
    // startCoroutine.
    return simapleSceneloading(index);
}

Coroutine puzzleUImanager::simapleSceneloading(int index) {
    return levelscreen::loadBehindBar(engine(), index, loadingPanel.get(), loadingBar.get(),
                                      "puzzleUImanager");
}

TavreloSDK& puzzleUImanager::facade() {
    return *TavreloSDK::Instance();
}

}  // namespace gw
