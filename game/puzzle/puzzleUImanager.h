#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "game/ads/RewardOffer.h"

class RewardAdWait;
class TavreloSDK;

namespace gw {

class AudioSource;
class Canvas;
class Image;
class Slider;
class Text;

// The puzzle mode's level manager: one per puzzle scene, reached by the board, the pieces and
// the panels through instance(). It counts the level's time down on screen, pauses and
// resumes, pays the coins when the board reports the picture complete (level reward plus a
// time bonus), shows the finished picture, then the congratulation and the finish panel; at
// zero it shows the lose and fail panels. It offers free coins and double coins through
// rewarded ads, and leaves for the menu or a puzzle level behind the loading bar.
//
// A level has one outcome: once it has failed, a completed picture pays nothing and shows no
// finish; once it has finished, the countdown cannot fail it. A coin offer is paid once, by the
// next earned reward, and goes with the scene (RewardOffer).
class puzzleUImanager final : public Component {
    GW_COMPONENT_DECL(puzzleUImanager)

public:
    // The live manager of the loaded puzzle scene, or null.
    static puzzleUImanager* instance();

    Ref<Image> blackImg;  // sized to 60 % of the canvas width at wake
    Ref<Canvas> canvas;
    int32_t levelNum = 0;    // set by the board from the saved state
    int32_t timeReward = 0;  // time bonus in coins, decided at finish
    float time = 0.f;        // seconds left
    Ref<RewardAdWait> rewardad;
    Ref<AudioSource> gamePlayMusic;
    Ref<AudioSource> puzzleOkSound;  // played by a piece that snaps in
    Ref<GameObject> congratsPanel;
    Ref<GameObject> finishPanel;
    Ref<GameObject> losePanel;
    Ref<GameObject> failPanel;
    Ref<GameObject> pausePanel;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> twoXrewardPanel;
    Ref<Slider> loadingBar;
    Ref<GameObject> twoXCoinBtn;
    Ref<Text> timerText;
    Ref<Text> levelrewardsText;  // its TweenAnimation is replayed by the double-coins reward
    Ref<Text> moreCoinsText;
    Ref<Text> totalcoinstext;                   // likewise
    std::vector<Ref<GameObject>> levels;        // entry k: the board layout of level k
    std::vector<Ref<GameObject>> levelSprites;  // entry k: the finished picture of level k
    std::vector<int32_t> levelRewards;          // entry k: the coins level k pays
    bool isTime = false;                        // the countdown runs
    // Entry k: the time limit of level k, in seconds; when the list has an entry for the
    // stored level it replaces the scene's `time` at start.
    std::vector<float> levelTimes;

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    void pauseBtnFunc();
    void freeCoinsBtn();
    void freeCoinsSucces();
    void finishFunc();
    void coinsUpdateFunc();
    void timerewardFunc();
    void failFunc();
    void twoXCoinsFunc();
    void twoXcoinssucces();
    Coroutine finishWait();
    Coroutine failWait();
    Coroutine reward();
    void fakeADSceneload(int index);
    void simpleSceneload(int index);
    Coroutine fakeADSceneloading(int index);
    Coroutine simapleSceneloading(int index);

    int32_t levelReward() const;
    // How the level ended, if it has.
    enum class Outcome { Playing, Finished, Failed };
    Outcome outcome() const { return outcome_; }
    bool offerPending() const { return offer_.pending(); }

    static constexpr int kLevelCount = 8;
    static constexpr int kMenuScene = 1;
    static constexpr int kPuzzleScene = 4;
    static constexpr int32_t kFreeCoins = 500;

private:
    static Ref<puzzleUImanager>& registered();
    void countDown();
    static TavreloSDK& facade();

    Outcome outcome_ = Outcome::Playing;
    RewardOffer offer_{*this};
};

}  // namespace gw
