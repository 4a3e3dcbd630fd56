/*
 * Runs the main menu: it switches panels, marks played levels, stores the chosen level and loads
 * its scene. A construction or racing button's object name gives a one-based number, chooseLevel
 * saves it as a zero-based index in PlayerPrefs, and sceneloading then waits, starts the load and
 * drives the loading bar. awake wires the buttons that pass themselves, and start sets up the coin
 * display and the music. The saved preferences are the shared state: coins, volume, played marks
 * and level choice are read from or written to them.
 */
#include "game/menu/mainmenumanager.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

#include "engine/assets/ValidationContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdWait.h"
#include "game/ads/TavreloSDK.h"
#include "game/boot/BuildSettings.h"
#include "game/menu/MenuActions.h"
#include "game/services/EventCatalogue.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SavedKeys.h"

GW_COMPONENT(mainmenumanager);

using menu::setShown;

namespace {
// The engine reports this progress once the scene is read; only the switch remains.
constexpr float kLoadedProgress = 0.9f;
}  // namespace

// A local static is built on first use, so callers do not depend on the order in which globals are
// initialised.
gw::Ref<mainmenumanager>& mainmenumanager::registered() {
    static gw::Ref<mainmenumanager> instance;
    return instance;
}

mainmenumanager* mainmenumanager::instance() {
    return registered().get();
}

void mainmenumanager::fields(gw::Fields& f) {
    Component::fields(f);
    f("menuPanel", menuPanel)("modesPanel", modesPanel)("settingPanel", settingPanel);
    f("shopPanel", shopPanel)("levelSelectionPanel", levelSelectionPanel);
    f("RacelvlSelectionPanel", RacelvlSelectionPanel);
    f("puzzlelvlSelectionPanel", puzzlelvlSelectionPanel);
    f("dailyRewardsPanel", dailyRewardsPanel)("loadingPanel", loadingPanel);
    f("rateUsPanel", rateUsPanel)("exitPanel", exitPanel);
    f("loadingBar", loadingBar)("musicSlider", musicSlider)("music", music);
    f("levelBtns", levelBtns);
    f.assets("levelplayedImg", levelplayedImg, gw::AssetKind::Sprite);
    f("raceLvlBtns", raceLvlBtns);
    f.assets("raceLvlsPlayedImgs", raceLvlsPlayedImgs, gw::AssetKind::Sprite);
    f("puzzleLvlBtnImgs", puzzleLvlBtnImgs)("coinsText", coinsText);
    f.asset("goldstar", goldstar, gw::AssetKind::Sprite);
    f.asset("blackStar", blackStar, gw::AssetKind::Sprite);
    f("starsBtn", starsBtn)("starsCount", starsCount)("rewardad", rewardad)("addCoins", addCoins);
}

void mainmenumanager::methods(gw::Methods& m) {
    using M = mainmenumanager;
    m("playbtnFunc", &M::playbtnFunc);
    m("constructionModeBtnfunc", &M::constructionModeBtnfunc);
    m("racingModeBtnFunc", &M::racingModeBtnFunc);
    m("puzzleModeBtnFunc", &M::puzzleModeBtnFunc);
    // Takes its level as an int argument, unlike the construction and racing buttons, which awake
    // wires in code to pass their own object.
    m("puzzleLevel", &M::puzzleLevel);
    m("backBtnFunc", &M::backBtnFunc);
    m("settingBtnFunc", &M::settingBtnFunc);
    m("exitBtnfunc", &M::exitBtnfunc);
    m("yesExitBtnFunc", &M::yesExitBtnFunc);
    m("noExitBtnFunc", &M::noExitBtnFunc);
    m("rateusBtnfunc", &M::rateusBtnfunc);
    m("rateBtnFunc", &M::rateBtnFunc)("closeRateUsBtnFunc", &M::closeRateUsBtnFunc);
    m("privacyBtnFunc", &M::privacyBtnFunc, BuildSettings::checkLink);
    m("moregamesBtnFunc", &M::moregamesBtnFunc, BuildSettings::checkLink);
    m("shopBtn", &M::shopBtn);
    m("addCoinsBtnfunc", &M::addCoinsBtnfunc);
    m("addebbugerFunc", &M::addebbugerFunc);
}

void mainmenumanager::awake() {
    // The first menu to wake claims the slot; another one leaves it alone while it is set.
    if (!registered()) registered() = this;
    wireSelfPassingButtons();
}

void mainmenumanager::wireSelfPassingButtons() {
    for (const auto& b : levelBtns) wire(b, &mainmenumanager::levelNumberBtn);
    for (const auto& b : raceLvlBtns) wire(b, &mainmenumanager::raceLevel);
    for (const auto& b : starsBtn) wire(b, &mainmenumanager::starsBtnfunc);
}

// Adds a click handler that hands the button's own object to the given method, which is how one
// method serves a whole list of buttons.
void mainmenumanager::wire(const gw::Ref<gw::GameObject>& button,
                           void (mainmenumanager::*handler)(gw::GameObject*)) {
    gw::Button* control = button ? button->getComponent<gw::Button>() : nullptr;
    if (!control) {
        gw::Log::error("mainmenumanager: a level or star button has no Button to wire");
        return;
    }
    gw::Ref<mainmenumanager> self(this);
    // The lambda outlives this call, so it holds Refs by value and tests both at each click before
    // using them.
    control->onClick.add([self, button, handler] {
        if (self && button) (self.get()->*handler)(button.get());
    });
}

void mainmenumanager::start() {
    TavreloSDK::Instance()->HideMREC();
    gw::Time::setTimeScale(1);
    coinsUpdateFunc();
    if (musicSlider) musicSlider->onValueChanged.add(this, &mainmenumanager::musicslider);
    // The saved volume goes through the same path as a slider move, so the first-run rule applies
    // here too; with nothing saved, 0 goes in and full volume comes out.
    musicslider(gw::PlayerPrefs::GetFloat(SavedKeys::musicvalue, 0.f));
}

// Removes the listener that start added, so the slider does not keep calling a destroyed menu.
void mainmenumanager::onDestroy() {
    if (musicSlider) musicSlider->onValueChanged.remove(this, &mainmenumanager::musicslider);
}

// ---- navigation

void mainmenumanager::playbtnFunc() {
    setShown(menuPanel, false);
    setShown(modesPanel, true);
}

void mainmenumanager::constructionModeBtnfunc() {
    menu::logEvent(EventCatalogue::ModePanelConstruction, -1);
    setShown(modesPanel, false);
    setShown(levelSelectionPanel, true);
    markConstructionPlayed();
}

void mainmenumanager::racingModeBtnFunc() {
    menu::logEvent(EventCatalogue::ModePanelRacing, -1);
    markRacingPlayed();
    setShown(modesPanel, false);
    setShown(RacelvlSelectionPanel, true);
}

void mainmenumanager::puzzleModeBtnFunc() {
    menu::logEvent(EventCatalogue::ModePanelPuzzle, -1);
    setShown(modesPanel, false);
    setShown(puzzlelvlSelectionPanel, true);
    markPuzzlePlayed();
}

void mainmenumanager::backBtnFunc() {
    falseAllpanels();
    setShown(menuPanel, true);
}

void mainmenumanager::falseAllpanels() {
    setShown(settingPanel, false);
    setShown(shopPanel, false);
    setShown(levelSelectionPanel, false);
    setShown(RacelvlSelectionPanel, false);
    setShown(dailyRewardsPanel, false);
}

// ---- played marks

void mainmenumanager::markConstructionPlayed() {
    // Stops at the shorter of the two lists, so a button without a matching sprite keeps its look.
    for (size_t i = 0; i < levelBtns.size() && i < levelplayedImg.size(); ++i) {
        // The key takes the zero-based index: button "1" is checked under playedKey(0).
        if (gw::PlayerPrefs::GetInt(SavedKeys::playedKey(static_cast<int>(i))) != 1) continue;
        if (gw::Image* image = levelBtns[i] ? levelBtns[i]->getComponent<gw::Image>() : nullptr)
            image->sprite = levelplayedImg[i];
    }
}

void mainmenumanager::markRacingPlayed() {
    for (size_t j = 0; j < raceLvlBtns.size() && j < raceLvlsPlayedImgs.size(); ++j) {
        if (gw::PlayerPrefs::GetInt(SavedKeys::racePlayedKey(static_cast<int>(j))) != 1) continue;
        if (gw::Image* image = raceLvlBtns[j] ? raceLvlBtns[j]->getComponent<gw::Image>() : nullptr)
            image->sprite = raceLvlsPlayedImgs[j];
    }
}

void mainmenumanager::markPuzzlePlayed() {
    // 255 in every channel, as the played tint has always been written; drawing clamps it to
    // opaque white.
    constexpr float kFull = 255.f;
    // Puzzle buttons get a tint instead of a second sprite, so one list is enough and its length
    // is the only bound.
    for (size_t j = 0; j < puzzleLvlBtnImgs.size(); ++j) {
        if (gw::PlayerPrefs::GetInt(SavedKeys::puzzlePlayedKey(static_cast<int>(j))) != 1) continue;
        if (gw::Image* image = puzzleLvlBtnImgs[j].get())
            image->color = {kFull, kFull, kFull, kFull};
    }
}

// ---- choosing a level

std::optional<int32_t> mainmenumanager::levelIndexFor(int64_t n) {
    // Number 1 becomes index 0 and 12 becomes 11; the absolute value keeps the result from going
    // negative, so 0 gives 1. Working in 64 bits keeps n - 1 from overflowing for the lowest
    // 32-bit number, and the range check then turns that number away.
    const int64_t index = std::llabs(n - 1);
    if (index > std::numeric_limits<int32_t>::max()) return std::nullopt;
    return static_cast<int32_t>(index);
}

void mainmenumanager::levelNumberBtn(gw::GameObject* btn) {
    menu::logEvent(EventCatalogue::LevelSelectionButton, -1);
    const std::optional<int32_t> n = btn ? menu::numberInName(*btn) : std::nullopt;
    if (!n) {
        gw::Log::error("levelNumberBtn: the button " + (btn ? btn->path() : "(none)") +
                       " is not named by a level number; no level chosen");
        return;
    }
    chooseLevel(SavedKeys::levelNumber, *n, kConstructionScene);
}

void mainmenumanager::raceLevel(gw::GameObject* btn) {
    const std::optional<int32_t> n = btn ? menu::numberInName(*btn) : std::nullopt;
    if (!n) {
        gw::Log::error("raceLevel: the button " + (btn ? btn->path() : "(none)") +
                       " is not named by a level number; no level chosen");
        return;
    }
    // Logged after the name is read because this event carries the level number.
    menu::logEvent(EventCatalogue::RaceLevelSelectionButton, *n);
    chooseLevel(SavedKeys::raceLevel, *n, kRacingScene);
}

void mainmenumanager::puzzleLevel(int level) {
    menu::logEvent(EventCatalogue::PuzzleLevelSelectionButton, level);
    chooseLevel(SavedKeys::puzzleLevel, level, kPuzzleScene);
}

// Common end of the three level choices: saves the index under the mode's key and starts the scene
// load. A number outside the range stops before anything is saved, so the earlier choice stays.
void mainmenumanager::chooseLevel(std::string_view key, int64_t number, int scene) {
    const std::optional<int32_t> index = levelIndexFor(number);
    if (!index) {
        gw::Log::error("mainmenumanager: level number " + std::to_string(number) +
                       " is out of range; no level chosen");
        return;
    }
    // Saved before the load starts, so the index is in place when the chosen scene opens.
    gw::PlayerPrefs::SetInt(key, *index);
    startCoroutine(sceneloading(scene));
}

gw::Coroutine mainmenumanager::sceneloading(int index) {
    co_await gw::WaitForSeconds(kLoadDelay);
    // Held in the coroutine's frame, the shared pointer keeps the operation alive across the
    // waits.
    const std::shared_ptr<gw::AsyncOperation> load = engine().loadSceneAsync(index);
    setShown(loadingPanel, true);
    while (!load->isDone) {
        // Progress of 0.45 shows as half a bar and 0.9 as a full one; the clamp keeps later values
        // at 1.
        if (loadingBar)
            loadingBar->setValue(std::clamp(load->progress / kLoadedProgress, 0.f, 1.f));
        co_await gw::NextFrame();
    }
    // Only a refused load gets here (a finished one replaced this scene): the engine has said
    // why, and the menu stays usable.
    if (load->failed) setShown(loadingPanel, false);
}

// ---- coins and music

void mainmenumanager::coinsUpdateFunc() {
    // One string feeds each label in coinsText, so they show the same balance; a missing balance
    // reads as 0.
    const std::string balance = std::to_string(gw::PlayerPrefs::GetInt(SavedKeys::coins, 0));
    for (const auto& t : coinsText)
        if (t) t->text = balance;
    gw::Log::info("coins added");
}

// Saves the value first, then takes one of two paths. Once startmusicvalue is set, moving the
// slider to 0.4 stores 0.4 and applies it to the source and the slider. While it is still 0, the
// value just saved is overwritten with 1 and the flag is set, so later calls take the other path.
void mainmenumanager::musicslider(float val) {
    gw::PlayerPrefs::SetFloat(SavedKeys::musicvalue, val);
    if (gw::PlayerPrefs::GetInt(SavedKeys::startmusicvalue) != 0) {
        const float stored = gw::PlayerPrefs::GetFloat(SavedKeys::musicvalue);
        if (music) music->setVolume(stored);
        // Shows the volume the source reports after the change, or the stored value where there is
        // no source.
        if (musicSlider) musicSlider->setValue(music ? music->volume() : stored);
        return;
    }
    // The first run of the game starts at full volume, whatever the slider showed.
    gw::Log::info("if");
    gw::PlayerPrefs::SetFloat(SavedKeys::musicvalue, 1.f);
    if (music) music->setVolume(1.f);
    if (musicSlider) musicSlider->setValue(1.f);
    gw::PlayerPrefs::SetInt(SavedKeys::startmusicvalue, 1);
}

// ---- scene data rules

void mainmenumanager::validate(gw::ValidationContext& v) const {
    const std::pair<const char*, const gw::Ref<gw::GameObject>*> panels[] = {
        {"menuPanel", &menuPanel},
        {"modesPanel", &modesPanel},
        {"settingPanel", &settingPanel},
        {"shopPanel", &shopPanel},
        {"levelSelectionPanel", &levelSelectionPanel},
        {"RacelvlSelectionPanel", &RacelvlSelectionPanel},
        {"puzzlelvlSelectionPanel", &puzzlelvlSelectionPanel},
        {"dailyRewardsPanel", &dailyRewardsPanel},
        {"loadingPanel", &loadingPanel},
        {"rateUsPanel", &rateUsPanel},
        {"exitPanel", &exitPanel},
    };
    for (const auto& [name, panel] : panels)
        if (!*panel) v.fault(name, "the panel is not set");
    if (!loadingBar) v.fault("loadingBar", "the loading bar is not set");
    if (!musicSlider) v.fault("musicSlider", "the music slider is not set");
    if (!music) v.fault("music", "the music's audio source is not set");
    if (!rewardad) v.fault("rewardad", "the rewarded-ad dialog is not set");
    v.requireEntries("levelBtns", levelBtns.size(), kConstructionLevels);
    // Measured against the button list, not a constant, because the marking loop pairs buttons and
    // sprites by index.
    v.requireEntries("levelplayedImg", levelplayedImg.size(), levelBtns.size());
    v.requireEntries("raceLvlBtns", raceLvlBtns.size(), kRacingLevels);
    v.requireEntries("raceLvlsPlayedImgs", raceLvlsPlayedImgs.size(), raceLvlBtns.size());
    v.requireEntries("puzzleLvlBtnImgs", puzzleLvlBtnImgs.size(), kPuzzleLevels);
    v.requireEntries("starsBtn", starsBtn.size(), kStars);
    // levelNumberBtn and raceLevel take the level from the object's name, so a misnamed button
    // would open a different level or none.
    menu::requireNumberedButtons(v, "levelBtns", levelBtns);
    menu::requireNumberedButtons(v, "raceLvlBtns", raceLvlBtns);
    menu::requireNumberedButtons(v, "starsBtn", starsBtn);
}
