#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "game/construction/LevelNeeds.h"
#include "game/construction/LevelSetup.h"

class RewardAdWait;
class TavreloSDK;

namespace gw {

class AudioSource;
class Canvas;
class MachineDrive;
class FollowCamera;
class Image;
class Text;
class Slider;
class TrackPad;

// The construction mode's level manager: one per construction scene, reached by the scene's
// other components (triggers, machine controllers, level scripts) through instance(). The
// scene holds every level at once; at start the manager activates the level that the menu
// stored, places its machine, shows the task behind the OK button, then counts the timer down.
// It also ends the level (finish, failure), pauses, navigates between levels and pays coins.
//
// The fields are public because the scene's triggers and scripts read and change them
// directly; the scene file sets them, so counters and flags start at what it stores.
class gamemanager final : public Component {
    GW_COMPONENT_DECL(gamemanager)

public:
    // The live manager of the loaded construction scene, or null.
    static gamemanager* instance();

    // ---- per-level lists, indexed by the level index (0..20)
    std::vector<Ref<GameObject>> levels;
    std::vector<Ref<GameObject>> cars;
    std::vector<Ref<GameObject>> controlers;
    std::vector<Ref<GameObject>> simpleCamera;
    std::vector<Ref<Text>> startText;
    std::vector<std::string> gameObjectivestext;
    std::vector<int32_t> levelRewards;
    std::vector<Ref<Slider>> CompletionSlider;
    // Not per level: the tree level's fallen trees, shown one after the other.
    std::vector<Ref<GameObject>> leveltenfallentree;

    // ---- run state
    int32_t levelNum = 0;
    float time = 0.f;  // seconds left
    bool isTime = false;
    bool okbtnPressed = false;
    Ref<GameObject> startPosition;
    int32_t currentCoins = 0;
    int32_t timeRewards = 0;

    // ---- task counters and flags of the level triggers and scripts
    int32_t level4StoneCollision = 0;
    int32_t level5smallStones = 0;
    int32_t rocksCounter = 0;
    int32_t levelEightCounter = 0;
    int32_t Eighttruckcounter = 0;
    int32_t fallentreeCounter = 0;
    int32_t fallentreeIndex = 0;
    int32_t levelElevenStoneCounter = 0;
    int32_t levelforteenCounter = 0;
    float levelSeventeenSandCounter = 0.f;
    float lvlfourstonesBreakvalue = 0.f;
    bool leveltenoncebool = false;
    bool leveltentreeOnceBool = false;
    bool levelElevenStoneBool = false;
    bool dumbBtnClicked = false;
    bool eightTutorialBool = false;
    bool leftTxtBool = false;

    // ---- task steps that several triggers share (gamemanagerTasks.cpp)
    // A spread, laid or rolled heap of the surface levels: its share of 100 % added to
    // levelSeventeenSandCounter; returns the total.
    float addSurfaceHeap();
    static constexpr float kSurfaceHeapShare = 1.5625f;  // percent a heap
    // The crane's bucket takes a rock: a delivery may follow (Eighttruckcounter 0).
    void craneRockTaken();
    // A bucket load reaches the truck: no delivery until the next rock; returns the loads.
    int32_t craneRockDelivered();
    // The grip crane's hook takes a standing tree; returns the index in leveltenfallentree
    // of the fallen tree to show.
    int32_t treeHooked();
    // A carried tree is laid at the delivery spot; returns the trees delivered.
    int32_t treeDelivered();

    // ---- HUD and intro
    Ref<GameObject> upperPanel;
    Ref<Text> levelNumText;
    Ref<Text> timerText;
    Ref<Image> blackImg;
    Ref<Canvas> canvas;
    Ref<GameObject> textPanel;
    Ref<GameObject> textOkButton;

    // ---- cameras, cutscene frame, audio
    Ref<FollowCamera> cam;
    Ref<TrackPad> trackpad;
    Ref<GameObject> videoUpperbar;
    Ref<GameObject> videoLowerbar;
    Ref<GameObject> fadePanel;  // its tween fades it out when restarted
    Ref<AudioSource> gamePlayMusic;
    Ref<AudioSource> engineSound;

    // ---- level objects switched at start
    Ref<GameObject> holemidcollider;
    Ref<GameObject> landSlidePiece;
    Ref<GameObject> roadpiece;
    Ref<GameObject> road;
    Ref<GameObject> sandtruckTurnControls;
    Ref<GameObject> factory;
    Ref<GameObject> PanverleftRightControls;
    Ref<GameObject> bridge;
    Ref<GameObject> cranearm;
    Ref<GameObject> craneControls;
    Ref<GameObject> gripCraneControls;
    Ref<GameObject> dumperStones;
    Ref<GameObject> dumperroadStones;

    // ---- cutscenes and the objects that replace them
    Ref<GameObject> levelSixcutscene;
    Ref<GameObject> levelSevenCutScene;
    Ref<GameObject> levelNineCutScene;
    Ref<GameObject> levelelevenCutScene;
    Ref<GameObject> levelthirteenCutscene;
    Ref<GameObject> levelFifteenCutScene;
    Ref<GameObject> aftersevencutscene;
    Ref<GameObject> levelelevengameplay;

    // ---- finish, failure, pause and loading panels
    Ref<GameObject> congratsPanel;
    Ref<GameObject> levelfinishpanel;
    Ref<GameObject> levelFailedPanel;
    Ref<GameObject> failedPanel;
    Ref<GameObject> pausepanel;
    Ref<GameObject> loadingPanel;
    Ref<Slider> loadingBar;
    Ref<GameObject> doubleCoinBtn;
    Ref<GameObject> twoXrewardPanel;
    Ref<Text> levelrewardsText;  // its object carries a tween that a restart plays
    Ref<Text> totalcoinstext;    // likewise
    Ref<Text> moreCoinsText;
    Ref<RewardAdWait> rewardad;

    // ---- digger handle, dump body, objective popup
    Ref<GameObject> driggerhandle;
    Ref<GameObject> driggerBtn;
    Ref<GameObject> drigger;  // frozen while the handle scene plays
    Ref<GameObject> driggerMoveControls;
    Ref<GameObject> dumbback;
    Ref<GameObject> dumbbackdoor;
    Ref<GameObject> dumbBtn;
    Ref<Text> gameplayText;
    Ref<GameObject> gamePLaytextImg;

    // ---- progress texts and badges of the task triggers
    Ref<Text> drigerPrcntText;
    Ref<GameObject> drigerPrcntImg;
    Ref<Text> cutterprcnttext;
    Ref<GameObject> cutterprcntimg;
    Ref<Text> sandPrcntText;
    Ref<GameObject> sandtrowersandPrcntImg;
    Ref<Text> rollerprcntText;
    Ref<GameObject> rollerPrcntimg;
    Ref<Text> panverText;
    Ref<GameObject> panverTextimg;
    Ref<Text> craneprcntText;
    Ref<GameObject> cranePrcntImg;
    Ref<Text> gripcraneprcnttext;
    Ref<GameObject> gripcranePrcntImg;

    // ---- objects the task and staging triggers switch
    Ref<GameObject> leveltwocutcamera;
    Ref<GameObject> leveltwoCutscene;
    Ref<GameObject> truckMoveControls;
    Ref<GameObject> levelthreesnowAnimation;  // carries the tween restarted when the truck tips
    Ref<GameObject> stonePieces;              // template: debris of a broken stone
    Ref<GameObject> leveltwentygameplay;
    Ref<GameObject> leveltwentycutScene;
    Ref<GameObject> cuttermoveControls;
    Ref<GameObject> sandthrowerMoveControls;
    Ref<GameObject> dumpMoveControls;
    Ref<GameObject> bridgeDirection;
    Ref<GameObject> pillarDirection;
    Ref<GameObject> gripPilars;
    Ref<GameObject> autoBtn;
    Ref<GameObject> roller;
    Ref<GameObject> rollerControls;
    Ref<GameObject> lvlElevenStonetxt;
    Ref<GameObject> roadPatch;

    // ---- crane and grip-crane tasks
    Ref<GameObject> bucketrock;
    Ref<GameObject> deliveredRock;  // template: a load tipped onto the truck
    Ref<GameObject> bucketrockposition;
    Ref<GameObject> truckstone1;
    Ref<GameObject> truckstone2;
    Ref<GameObject> cranedownArmBtn;
    Ref<GameObject> craneupArmBtn;
    Ref<GameObject> cranleftBodyBtn;
    Ref<GameObject> craneRightBodyBtns;
    Ref<GameObject> doTxt;
    Ref<GameObject> Kunda;
    Ref<GameObject> treeArrow;
    Ref<GameObject> arrow;
    Ref<GameObject> deliveredTree;  // template: a tree laid at the delivery spot
    Ref<GameObject> leveltwlvDestroycarmodel;

    void fields(Fields& f) override;
    // The operations that the scene's buttons call.
    void methods(Methods& m) override;
    void validate(ValidationContext& v) const override;

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;

    // ---- level set-up and run loop
    void activeThingsOnstart();
    void camOnVehicle(int index);
    void textOkBtnfunc();
    void falseAllLevels();
    void falseall();
    void falseallvehiclesControllers();
    void ActivevideoBarsFunc();
    void falsevideoBarsFunc();
    void gamePlaymusicfunc();
    Coroutine okbtn();

    // ---- finish, failure, pause, navigation and coins
    void levelFinishPanelFunc();
    void coinsUpdateFunc();
    void timerewardFunc();
    void levelFailedPanelFunc();
    void pauseBtnfunc();
    void resumeBtnfunc();
    void homeBtn();
    void restartLevelBtnFunc();
    void pauserestartLevelBtnFunc();
    void pausehomeBtn();
    void nextLevelBtnFunc();
    void previousLevelBtnFunc();
    void freeCoinsBtn();
    void freeCoinsSucces();
    void twoXCoinsFunc();
    void twoXcoinssucces();
    Coroutine sceneloading(int index);
    Coroutine restartBtnSceneloading(int index);

    // ---- level scripts and cutscenes
    Coroutine levelSixStartCutscene();
    Coroutine levelSevenStartCutscene();
    Coroutine levelNineStartCutscene();
    Coroutine levelElevenGameplay();
    Coroutine levelthirteenStartCutScene();
    Coroutine levelFifteenStartCutscene();
    void drighandleBtnFunc();
    Coroutine btncorotine();
    void dumbbackcontrolBtnFunc();
    Coroutine dumbCorotine();
    void whatBtnFunc();
    Coroutine whatWait();

    // The finish sequence that every task's completion runs: levelFinishPanelFunc, then 1
    // stored under "played" + the level index.
    void finishSequence();
    // Activates fadePanel and restarts its tween; unfade takes it away again.
    void fade();
    void unfade();
    // The follow camera's object on or off (the fixed cameras take over while it is off).
    void setFollowCameraActive(bool on);
    // Hands the follow camera to every machine of the scene, active or not, and connects the
    // tool presses that the crane tutorial and the grip-crane lift follow. start() does it
    // before the level is set up.
    void handOverMachines();
    // The current level's entry of the level table (what it does differently at start).
    const LevelSetup& level() const;
    // Entries of the per-level lists at the current level, or null when the list has none.
    GameObject* levelCar() const;
    GameObject* levelControls() const;
    GameObject* levelFixedCamera() const;
    Slider* levelBar() const;
    int32_t levelReward() const;

    // "0" + minutes + ":" (or ":0" under ten seconds) + seconds, of a time rounded to the
    // millisecond; a time below zero shows as zero.
    static std::string timerTextFor(float seconds);
    // The coin offer that the next earned rewarded-ad reward pays, if any.
    enum class Offer { None, FreeCoins, DoubleCoins };
    Offer pendingOffer() const { return pendingOffer_; }

    static constexpr int kLevelCount = 21;
    static constexpr int kMenuScene = 1;
    static constexpr int kConstructionScene = 2;
    // A machine whose origin is this far below the ground's top has left the site.
    static constexpr float kFallLimit = -20.f;  // m

private:
    static Ref<gamemanager>& registered();
    void sizeBlackImage();
    void startLevel();
    void levelSpecificStart(const LevelSetup& setup);
    // One of this manager's object fields, named by the level table.
    GameObject* part(LevelSetup::Object member) const;
    void tickTimer();
    // A machine that got below the site anyway (off an edge, through a gap) is put back on the
    // level's start marker, at rest, with a warning in the log.
    void putBackFallenMachines();
    void openOffer(Offer offer);
    void closeOverlays();
    void onRewardEarned();
    void navigate(Coroutine loading);
    Coroutine finishRoutine();
    Coroutine failureRoutine();
    Coroutine rewardDisplayRoutine();
    Coroutine handOver();
    Coroutine cutsceneThenIntro(const LevelSetup& setup);
    // The crane tutorial's step when up-arm is pressed with the arm raised.
    void craneTutorialUpArm();
    static TavreloSDK& facade();
    // The level table's rules for every level that is built (gamemanagerRules.cpp).
    void validateLevels(ValidationContext& v) const;
    void validateSteps(ValidationContext& v, int index, const LevelNeeds& needs) const;

    // Every machine of the scene, active or not: any of them can be the one in play (the swap
    // levels hand the player a second machine).
    std::vector<Ref<MachineDrive>> machines_;
    Offer pendingOffer_ = Offer::None;
    bool rewardSubscribed_ = false;
    // Set by the first levelFinishPanelFunc of the level: a later one pays nothing.
    bool levelPaid_ = false;
};

}  // namespace gw
