#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "game/ads/RewardOffer.h"

class RewardAdWait;
class TavreloSDK;
struct EventText;

namespace gw {

class AudioSource;
class Button;
class Canvas;
class FollowCamera;
class Image;
class Minimap;
class Slider;
class Text;

// The racing mode's manager: one per racing scene, reached by the cars and the finish volumes
// through instance(). The scene holds every race level at once; at creation the manager
// activates the one the menu stored, lays its checkpoints and sets the respawn point to the
// player's car. It counts the race in (3-2-1-go under the level's intro camera), then times it
// and ends it in a win (the player's car crosses its finish volume first) or a loss (the
// opponent crosses its own first, or the clock reaches 240 s). It holds the pedal, steering and
// brake values that the player's car reads, pays the coins, and answers the HUD's and panels'
// buttons.
//
// A race ends once: the first end decides, and a finish volume crossed or a clock run out after
// it does nothing. A coin offer is paid once, by the next earned reward, and goes with the
// scene (RewardOffer).
class racinggamemanager final : public Component {
    GW_COMPONENT_DECL(racinggamemanager)

public:
    // The live manager of the loaded racing scene, or null.
    static racinggamemanager* instance();

    // ---- per-level lists, indexed by the level index (0..7)
    std::vector<Ref<GameObject>> levels;        // the track and its surroundings
    std::vector<Ref<GameObject>> playerCars;    // carries the racecontroller
    std::vector<Ref<GameObject>> enemyCars;     // carries the aicontroller, off and kinematic
    std::vector<Ref<GameObject>> animatedcams;  // the intro camera, on during the count-down
    std::vector<int32_t> levelRewards;          // coins a win pays

    // ---- run state
    int32_t lvlNum = 0;
    int32_t moveInput = 0;   // pedal: 1 forward, -1 reverse, 0 released
    int32_t steerInput = 0;  // 1 right, -1 left
    int32_t brakeinput = 0;  // 1 pressed
    bool isTime = false;     // the race clock runs
    float time = 0.f;        // seconds since the start signal
    int32_t currentCoins = 0;
    int32_t timeReward = 0;             // time bonus of the last win
    Ref<GameObject> checkPointsObject;  // the level's "points": its children mark checkpoints

    // ---- scene references
    Ref<FollowCamera> cam;
    Ref<Image> blackImg;  // sized to 60 % of the canvas width at creation
    Ref<Canvas> canvas;
    Ref<GameObject> mapcanvas;
    Ref<Transform> mapContainer;  // the map, turned about its z axis per level
    Ref<Minimap> minimap;         // its player-icon angle offset is set per level
    AssetRef checkPoint;          // prefab: a trigger volume tagged "respawn"
    Ref<AudioSource> gamePlayMusic;
    Ref<AudioSource> engineSound;
    Ref<AudioSource> threeSound;
    Ref<AudioSource> twoSound;
    Ref<AudioSource> oneSound;
    Ref<AudioSource> goSound;
    Ref<RewardAdWait> rewardad;
    Ref<Text> timerText;
    Ref<Text> levelrewardsText;  // its tween animations replay when double coins pay
    Ref<Text> totalcoinstext;    // likewise
    Ref<Text> moreCoinsText;
    Ref<GameObject> countPanel;
    Ref<GameObject> winPanel;
    Ref<GameObject> levelFinishPanel;
    Ref<GameObject> failPanel;
    Ref<GameObject> levelfailedPanel;
    Ref<GameObject> pausePanel;
    Ref<GameObject> loadingPanel;
    Ref<GameObject> twoXrewardPanel;
    Ref<GameObject> twoXCoinBtn;
    Ref<Slider> loadingSlider;
    Ref<Button> respawnBtn;
    Ref<GameObject> respawnPosition;  // its world pose is the respawn point

    void fields(Fields& f) override;
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    // ---- inputs, read by the player's car each physics step
    void moveInputFunc(int m);
    void steerInputFunc(int s);
    void breakInputFunc(int b);

    // ---- count-down and race
    Coroutine wait();
    void camOnVehicle(int index);
    void finishfunct();
    void failFunc();
    void coinsUpdateFunc();
    Coroutine finishWait();
    Coroutine failWait();
    void respawnBtnFunc();
    Coroutine respawnWait();

    // ---- pause and the panels' buttons
    void pauseBtnFunc();
    void resumeBtnFunc();
    void homeBtnFUnc();
    void nextBtnFunc();
    void restartBtnFUnc();
    void failureRestartBtnFunc();
    void pauseRestartBtnFunc();
    void pauseHomeBtnfunc();
    void back();
    Coroutine sceneloading(int index);
    Coroutine PauseSceneloading(int index);

    // ---- rewarded offers
    void freeCoinsBtn();
    void freeCoinsSucces();
    void twoXCoinsFunc();
    void twoXcoinssucces();
    Coroutine reward();

    // The level's entries of the per-level lists, null when a list has none.
    GameObject* playerCar() const;
    GameObject* enemyCar() const;
    int32_t levelReward() const;
    // How the race ended, if it has.
    enum class Outcome { Racing, Won, Lost };
    Outcome outcome() const { return outcome_; }
    bool offerPending() const { return offer_.pending(); }

    static constexpr int kMenuScene = 1;
    static constexpr int kRacingScene = 3;
    static constexpr int32_t kFreeCoins = 500;
    // One step of the count-down, and the respawn button's rest after a press.
    static constexpr double kCountStep = 0.85;     // s, game time
    static constexpr double kRespawnLock = 2.0;    // s, game time
    static constexpr double kEndPanelDelay = 2.0;  // s, real time
    static constexpr double kLoadingDelay = 2.0;   // s, game time

private:
    static Ref<racinggamemanager>& registered();
    void layCheckpoints();
    void startRace();
    void turnMap();
    // Closes what a paused player may have left open over the race (the pause panel, the
    // rewarded-ad dialog), so the end panels stand on top.
    void closeOverlays();
    // Time scale 1, the button's event, then the load.
    void leave(const EventText& event, Coroutine loading);
    void tickClock();
    static TavreloSDK& facade();

    Outcome outcome_ = Outcome::Racing;
    RewardOffer offer_{*this};
};

}  // namespace gw
