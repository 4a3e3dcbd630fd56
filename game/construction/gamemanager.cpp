/*
 * Sets up and runs one construction level. start() reads the stored level index, wires the
 * machines and calls startLevel(), which hides the other environments and machines, shows the
 * current ones and applies that level's entry of the setup table. The task panel then waits for
 * textOkBtnfunc(), pressed by the player or by the okbtn() coroutine, and only then do the
 * controls appear and the clock run. After that, update() feeds the camera, counts down and
 * rescues fallen machines. Nearly every step looks things up through levelNum, so it must be set
 * before any of them runs.
 */
#include "game/construction/gamemanager.h"

#include "engine/assets/ValidationContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdWait.h"
#include "game/ads/TavreloSDK.h"
#include "game/construction/LevelActions.h"
#include "game/construction/TrackPad.h"
#include "game/drive/MachineDrive.h"
#include "game/machines/cranecontroller.h"
#include "game/machines/gripcrane.h"
#include "game/services/LevelScreen.h"
#include "game/services/SavedKeys.h"

namespace gw {

// Registers the component type; the strings in fields() and methods() below are what scene data
// and buttons refer to.
GW_COMPONENT(gamemanager);

namespace {
// blackImg spans this share of the canvas width.
constexpr float kBlackImageShare = 0.6f;
// The follow camera aims this high above the machine on the crane and grip-crane levels.
constexpr float kRaisedAim = 1.4f;
}  // namespace

// The function-local static is built on first use and is the one slot that awake() fills and
// instance() reads. It holds a Ref, not a raw pointer, so a destroyed manager reads as null
// instead of dangling.
Ref<gamemanager>& gamemanager::registered() {
    static Ref<gamemanager> instance;
    return instance;
}

gamemanager* gamemanager::instance() {
    return registered().get();
}

// Each string is the key of a field in the scene file, so renaming one here cuts it off from the
// stored value. The private run-time members, such as machines_ and pendingOffer_, are not listed
// and start from their initialisers.
void gamemanager::fields(Fields& f) {
    f("levels", levels)("cars", cars)("controlers", controlers)("simpleCamera", simpleCamera)(
        "startText", startText)("gameObjectivestext", gameObjectivestext)(
        "levelRewards", levelRewards)("CompletionSlider", CompletionSlider)("leveltenfallentree",
                                                                            leveltenfallentree);
    f("levelNum", levelNum)("time", time)("isTime", isTime)("okbtnPressed", okbtnPressed)(
        "startPosition", startPosition)("currentCoins", currentCoins)("timeRewards", timeRewards);
    f("level4StoneCollision", level4StoneCollision)("level5smallStones", level5smallStones)(
        "rocksCounter", rocksCounter)("levelEightCounter", levelEightCounter)(
        "Eighttruckcounter", Eighttruckcounter)("fallentreeCounter", fallentreeCounter)(
        "fallentreeIndex", fallentreeIndex)("levelElevenStoneCounter", levelElevenStoneCounter)(
        "levelforteenCounter", levelforteenCounter)("levelSeventeenSandCounter",
                                                    levelSeventeenSandCounter)(
        "lvlfourstonesBreakvalue", lvlfourstonesBreakvalue)("leveltenoncebool", leveltenoncebool)(
        "leveltentreeOnceBool", leveltentreeOnceBool)("levelElevenStoneBool", levelElevenStoneBool)(
        "dumbBtnClicked", dumbBtnClicked)("eightTutorialBool", eightTutorialBool)("leftTxtBool",
                                                                                  leftTxtBool);
    f("upperPanel", upperPanel)("levelNumText", levelNumText)("timerText", timerText)(
        "blackImg", blackImg)("canvas", canvas)("textPanel", textPanel)("textOkButton",
                                                                        textOkButton);
    f("cam", cam)("trackpad", trackpad)("videoUpperbar", videoUpperbar)(
        "videoLowerbar", videoLowerbar)("fadePanel", fadePanel)("gamePlayMusic", gamePlayMusic)(
        "engineSound", engineSound);
    f("holemidcollider", holemidcollider)("landSlidePiece", landSlidePiece)("roadpiece", roadpiece)(
        "road", road)("sandtruckTurnControls", sandtruckTurnControls)("factory", factory)(
        "PanverleftRightControls", PanverleftRightControls)("bridge", bridge)("cranearm", cranearm)(
        "craneControls", craneControls)("gripCraneControls", gripCraneControls)(
        "dumperStones", dumperStones)("dumperroadStones", dumperroadStones);
    f("levelSixcutscene", levelSixcutscene)("levelSevenCutScene", levelSevenCutScene)(
        "levelNineCutScene", levelNineCutScene)("levelelevenCutScene", levelelevenCutScene)(
        "levelthirteenCutscene", levelthirteenCutscene)(
        "levelFifteenCutScene", levelFifteenCutScene)("aftersevencutscene", aftersevencutscene)(
        "levelelevengameplay", levelelevengameplay);
    f("congratsPanel", congratsPanel)("levelfinishpanel", levelfinishpanel)(
        "levelFailedPanel", levelFailedPanel)("failedPanel", failedPanel)("pausepanel", pausepanel)(
        "loadingPanel", loadingPanel)("loadingBar", loadingBar)("doubleCoinBtn", doubleCoinBtn)(
        "twoXrewardPanel", twoXrewardPanel)("levelrewardsText", levelrewardsText)(
        "totalcoinstext", totalcoinstext)("moreCoinsText", moreCoinsText)("rewardad", rewardad);
    f("driggerhandle", driggerhandle)("driggerBtn", driggerBtn)("drigger", drigger)(
        "driggerMoveControls", driggerMoveControls)("dumbback", dumbback)(
        "dumbbackdoor", dumbbackdoor)("dumbBtn", dumbBtn)("gameplayText", gameplayText)(
        "gamePLaytextImg", gamePLaytextImg);
    f("drigerPrcntText", drigerPrcntText)("drigerPrcntImg", drigerPrcntImg)(
        "cutterprcnttext", cutterprcnttext)("cutterprcntimg", cutterprcntimg)(
        "sandPrcntText", sandPrcntText)("sandtrowersandPrcntImg", sandtrowersandPrcntImg)(
        "rollerprcntText", rollerprcntText)("rollerPrcntimg", rollerPrcntimg)(
        "panverText", panverText)("panverTextimg", panverTextimg)("craneprcntText", craneprcntText)(
        "cranePrcntImg", cranePrcntImg)("gripcraneprcnttext", gripcraneprcnttext)(
        "gripcranePrcntImg", gripcranePrcntImg);
    f("leveltwocutcamera", leveltwocutcamera)("leveltwoCutscene", leveltwoCutscene)(
        "truckMoveControls", truckMoveControls)("levelthreesnowAnimation", levelthreesnowAnimation)(
        "stonePieces", stonePieces)("leveltwentygameplay", leveltwentygameplay)(
        "leveltwentycutScene", leveltwentycutScene)("cuttermoveControls", cuttermoveControls)(
        "sandthrowerMoveControls", sandthrowerMoveControls)("dumpMoveControls", dumpMoveControls)(
        "bridgeDirection", bridgeDirection)("pillarDirection", pillarDirection)(
        "gripPilars", gripPilars)("autoBtn", autoBtn)("roller", roller)(
        "rollerControls", rollerControls)("lvlElevenStonetxt", lvlElevenStonetxt)("roadPatch",
                                                                                  roadPatch);
    f("bucketrock", bucketrock)("deliveredRock", deliveredRock)(
        "bucketrockposition", bucketrockposition)("truckstone1", truckstone1)(
        "truckstone2", truckstone2)("cranedownArmBtn", cranedownArmBtn)(
        "craneupArmBtn", craneupArmBtn)("cranleftBodyBtn", cranleftBodyBtn)(
        "craneRightBodyBtns", craneRightBodyBtns)("doTxt", doTxt)("Kunda", Kunda)(
        "treeArrow", treeArrow)("arrow", arrow)("deliveredTree", deliveredTree)(
        "leveltwlvDestroycarmodel", leveltwlvDestroycarmodel);
}

// Buttons reach these operations by name, so a string must stay the same even if the C++ method is
// renamed.
void gamemanager::methods(Methods& m) {
    // The coin grants are left out: only an earned reward of an open offer pays.
    m("textOkBtnfunc", &gamemanager::textOkBtnfunc);
    m("activeThingsOnstart", &gamemanager::activeThingsOnstart);
    m("camOnVehicle", &gamemanager::camOnVehicle);
    m("falseallvehiclesControllers", &gamemanager::falseallvehiclesControllers);
    m("ActivevideoBarsFunc", &gamemanager::ActivevideoBarsFunc);
    m("falsevideoBarsFunc", &gamemanager::falsevideoBarsFunc);
    m("timerewardFunc", &gamemanager::timerewardFunc);
    m("pauseBtnfunc", &gamemanager::pauseBtnfunc);
    m("resumeBtnfunc", &gamemanager::resumeBtnfunc);
    m("homeBtn", &gamemanager::homeBtn);
    m("restartLevelBtnFunc", &gamemanager::restartLevelBtnFunc);
    m("pauserestartLevelBtnFunc", &gamemanager::pauserestartLevelBtnFunc);
    m("pausehomeBtn", &gamemanager::pausehomeBtn);
    m("nextLevelBtnFunc", &gamemanager::nextLevelBtnFunc);
    m("previousLevelBtnFunc", &gamemanager::previousLevelBtnFunc);
    m("freeCoinsBtn", &gamemanager::freeCoinsBtn);
    m("twoXCoinsFunc", &gamemanager::twoXCoinsFunc);
    m("drighandleBtnFunc", &gamemanager::drighandleBtnFunc);
    m("dumbbackcontrolBtnFunc", &gamemanager::dumbbackcontrolBtnFunc);
    m("whatBtnFunc", &gamemanager::whatBtnFunc);
}

// Checks the scene data that the start-up code relies on: 21 entries in each per-level list, an
// environment with a start marker and a machine for every level, then the rules in
// validateLevels().
void gamemanager::validate(ValidationContext& v) const {
    const size_t n = kLevelCount;
    v.requireEntries("levels", levels.size(), n);
    v.requireEntries("cars", cars.size(), n);
    v.requireEntries("controlers", controlers.size(), n);
    v.requireEntries("simpleCamera", simpleCamera.size(), n);
    v.requireEntries("startText", startText.size(), n);
    v.requireEntries("gameObjectivestext", gameObjectivestext.size(), n);
    v.requireEntries("levelRewards", levelRewards.size(), n);
    v.requireEntries("CompletionSlider", CompletionSlider.size(), n);
    // The loops run to the real list size, not to n, so a list that is too short is reported above
    // without being read past its end.
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string field = "levels[" + std::to_string(i) + "]";
        if (GameObject* level = levels[i].get())
            v.requireDescendant(*level, "startposition", field);
        else
            v.fault(field, "is empty; every level needs its environment");
    }
    for (size_t i = 0; i < cars.size(); ++i)
        if (!cars[i])
            v.fault("cars[" + std::to_string(i) + "]", "is empty; every level needs its machine");
    validateLevels(v);
}

// ---------------------------------------------------------------- creation and start-up

void gamemanager::awake() {
    // The first manager to wake while none is live registers itself; one left behind by an
    // unloaded scene reads as not live.
    if (!registered()) registered() = this;
    // This runs for a manager that did not register itself as well.
    sizeBlackImage();
}

void gamemanager::sizeBlackImage() {
    levelscreen::sizeToCanvas(blackImg.get(), canvas.get(), kBlackImageShare);
}

// The order matters: the level index must be read before startLevel() uses it, and
// handOverMachines() must have given the machines their camera before one of them is put into
// play.
void gamemanager::start() {
    // Leaving the previous construction level showed the medium rectangle; the level hides it.
    facade().HideMREC();
    // The countdown runs on Time::deltaTime(), so a time scale left at another value by an earlier
    // scene would slow or stop it.
    Time::setTimeScale(1.f);
    gamePlaymusicfunc();
    // Without a stored value this falls back to index 0, the first level, which the label shows as
    // "LEVEL : 1".
    levelNum = PlayerPrefs::GetInt(SavedKeys::levelNumber, 0);
    Log::info(std::to_string(levelNum));
    handOverMachines();
    startLevel();
}

// Hides everything first and then shows what this level needs, so the result does not depend on
// which environments or machines the scene file left active.
void gamemanager::startLevel() {
    const LevelSetup& setup = level();
    if (setup.hideHoleCollider) act::hide(holemidcollider);
    if (levelNumText) levelNumText->text = "LEVEL : " + std::to_string(levelNum + 1);
    falseAllLevels();
    falseall();
    GameObject* environment = act::entry(levels, levelNum);
    if (!environment)
        Log::error("gamemanager: no level environment for level index " + std::to_string(levelNum));
    act::show(environment);
    // Every environment carries its own "startposition", and the lookup is by name alone. It
    // therefore has to come after the other levels are hidden and this one is shown, or it could
    // return another level's marker or none.
    startPosition = engine().find("startposition");
    if (!startPosition)
        Log::error("gamemanager: level index " + std::to_string(levelNum) +
                   " has no active \"startposition\" marker");
    levelSpecificStart(setup);
    // A cap of 0 means that the table sets none and the machine keeps its own maxSpeed. The
    // MachineDrive is looked up on the car object itself.
    if (setup.speedCap != 0)
        if (auto* drive = levelCar() ? levelCar()->getComponent<MachineDrive>() : nullptr)
            drive->maxSpeed = setup.speedCap;
    // Comes last so that it overrides whatever levelSpecificStart() has just shown.
    act::hide(part(setup.hiddenAfterStart));
}

// Applies the table entry in a fixed order: hide, fade, cutscene frame, opening script, then the
// object shown at start. Members that the entry leaves unset come back from part() as null.
void gamemanager::levelSpecificStart(const LevelSetup& setup) {
    if (setup.hideLandslide) {
        act::hideMesh(landSlidePiece.get());
        act::hideMesh(roadpiece.get());
    }
    for (LevelSetup::Object hidden : setup.hiddenAtStart) act::hide(part(hidden));
    if (setup.fadeIn) fade();
    if (setup.framedCutscene) {
        ActivevideoBarsFunc();
        act::show(part(setup.cutscene));
    }
    // The opening is a pointer to one of this class's coroutine methods, hence the call through
    // this.
    if (setup.opening) startCoroutine((this->*setup.opening)());
    act::show(part(setup.shownAtStart));
    // Only a level without an opening script goes straight to its machine and task panel here;
    // otherwise the call would put the intro on top of the running script.
    if (!setup.opening) activeThingsOnstart();
}

void gamemanager::gamePlaymusicfunc() {
    levelscreen::playLevelMusic(gamePlayMusic.get());
}

// Writing i + 1 < size() instead of i < size() - 1 keeps an empty list from wrapping the unsigned
// size round to a huge number. With 21 entries it hides indices 0 to 19.
void gamemanager::falseAllLevels() {
    // The last entry is left as the scene has it.
    for (size_t i = 0; i + 1 < levels.size(); ++i) act::hide(levels[i]);
}

// Hides each machine together with its controls; the size check lets controlers be shorter than
// cars.
void gamemanager::falseall() {
    for (size_t i = 0; i < cars.size(); ++i) {
        act::hide(cars[i]);
        if (i < controlers.size()) act::hide(controlers[i]);
    }
}

// Unlike falseall(), this takes away the controls but leaves the machines visible.
void gamemanager::falseallvehiclesControllers() {
    for (size_t i = 0; i < cars.size() && i < controlers.size(); ++i) act::hide(controlers[i]);
}

// The bars and the upper panel exclude each other: this shows the cutscene frame in place of the
// HUD, and falsevideoBarsFunc() reverses it.
void gamemanager::ActivevideoBarsFunc() {
    act::show(videoUpperbar);
    act::show(videoLowerbar);
    act::hide(upperPanel);
}

void gamemanager::falsevideoBarsFunc() {
    act::hide(videoUpperbar);
    act::hide(videoLowerbar);
    act::show(upperPanel);
}

// Brings in the machine and the task panel but not the controls, which textOkBtnfunc() shows.
// Without a start marker the machine stays where the scene has it.
void gamemanager::activeThingsOnstart() {
    falsevideoBarsFunc();
    GameObject* car = levelCar();
    act::show(car);
    if (car && startPosition) act::placeOn(car, startPosition->transform());
    act::show(textPanel);
    if (Text* label = act::entry(startText, levelNum)) label->gameObject().setActive(true);
    // If the task is already confirmed, no automatic OK is scheduled.
    if (!okbtnPressed) startCoroutine(okbtn());
    act::hide(part(level().hiddenWithMachine));
    // The camera gets its target last, once the machine stands on its marker.
    camOnVehicle(levelNum);
}

// The index selects only the machine to follow; whether the aim is raised depends on the current
// level, even when another index is passed.
void gamemanager::camOnVehicle(int index) {
    if (!cam) return;
    if (level().raisedAim) cam->rig(FollowCamera::Rig::Middle).trackedObjectOffset.y = kRaisedAim;
    cam->setTarget(act::entry(cars, index));
}

// The button appears after 1 s, and 10 s later, 11 s in all, the task confirms itself if nobody
// has pressed it.
Coroutine gamemanager::okbtn() {
    co_await WaitForSeconds(1);
    act::show(textOkButton);
    co_await WaitForSeconds(10);
    if (!okbtnPressed) textOkBtnfunc();
}

void gamemanager::textOkBtnfunc() {
    // Set first, because okbtn() may still be waiting and checks this flag before it presses OK by
    // itself.
    okbtnPressed = true;
    act::hide(textPanel);
    facade().HideMREC();
    act::show(levelControls());
    if (engineSound) engineSound->play();
    act::hide(part(level().hiddenAtOk));
    // From here on tickTimer() counts, so time spent reading the task costs the player nothing.
    isTime = true;
    Time::setTimeScale(1.f);
}

// ---------------------------------------------------------------- each frame

void gamemanager::update() {
    // The camera does not read the pad itself; its input is copied over each frame and needs both
    // objects.
    if (cam && trackpad) {
        cam->xAxisInput = trackpad->xValue;
        cam->yAxisInput = trackpad->yValue;
    }
    // Ticks before the text is written, so the label shows this frame's remaining time.
    tickTimer();
    if (timerText) timerText->text = timerTextFor(time);
    putBackFallenMachines();
}

// Looks at active machines only, since hidden ones are not in play, and does nothing while the
// level has no start marker.
void gamemanager::putBackFallenMachines() {
    if (!startPosition) return;
    for (const Ref<MachineDrive>& drive : machines_) {
        if (!drive || !drive->gameObject().activeInHierarchy()) continue;
        Transform& machine = drive->transform();
        // With the limit at -20, a machine at exactly -20 is left alone and one at -20.1 is put
        // back.
        if (machine.position().y >= kFallLimit) continue;
        Log::warning(drive->gameObject().name() + " fell below the ground of level index " +
                     std::to_string(levelNum) + "; put back on its start marker");
        act::placeOn(&drive->gameObject(), startPosition->transform());
        // Moving the body does not stop it: without this reset it would arrive on the marker still
        // carrying the speed of its fall.
        if (drive->rb) {
            drive->rb->setVelocity(Vec3(0.f));
            drive->rb->setAngularVelocity(Vec3(0.f));
        }
    }
}

// Reaching exactly zero already fails the level. With 0.01 s left and a frame of 0.016 s, time
// becomes -0.006 and the failure panel is called in that same frame.
void gamemanager::tickTimer() {
    if (!isTime) return;
    time -= Time::deltaTime();
    if (time > 0.f) return;
    Log::info("TIME IS ZERO");
    levelFailedPanelFunc();
}

std::string gamemanager::timerTextFor(float seconds) {
    return levelscreen::countdownText(seconds);
}

// ---------------------------------------------------------------- shared helpers

void gamemanager::fade() {
    act::show(fadePanel);
    act::restartTweens(fadePanel);
}

void gamemanager::unfade() {
    act::hide(fadePanel);
}

void gamemanager::setFollowCameraActive(bool on) {
    if (cam) cam->gameObject().setActive(on);
}

// Clears the list first, so a repeated call does not enter a machine twice. The true argument
// includes inactive objects, which matters because machines may be hidden at this point and shown
// later.
void gamemanager::handOverMachines() {
    machines_.clear();
    for (MachineDrive* drive : engine().findObjectsOfType<MachineDrive>(true)) {
        drive->followWith(cam.get());
        machines_.emplace_back(drive);
    }
    // The callbacks are stored in other components, which may outlive this manager. They capture a
    // Ref and test it on each call, where a captured this could dangle.
    const Ref<gamemanager> self(this);
    for (cranecontroller* crane : engine().findObjectsOfType<cranecontroller>(true))
        crane->onUpWithArmRaised = [self] {
            if (self) self->craneTutorialUpArm();
        };
    for (gripcrane* grip : engine().findObjectsOfType<gripcrane>(true))
        grip->onAutoLift = [self] {
            if (self) act::hide(self->autoBtn);
        };
}

// Looked up afresh on each call, so the result follows levelNum.
const LevelSetup& gamemanager::level() const {
    return levelSetup(levelNum);
}

// Turns a table entry, a pointer to one of this class's object fields, into the object of this
// manager. An unset entry gives null without being dereferenced, and so does a field that the
// scene left empty.
GameObject* gamemanager::part(LevelSetup::Object member) const {
    return member ? (this->*member).get() : nullptr;
}

GameObject* gamemanager::levelCar() const {
    return act::entry(cars, levelNum);
}
GameObject* gamemanager::levelControls() const {
    return act::entry(controlers, levelNum);
}
GameObject* gamemanager::levelFixedCamera() const {
    return act::entry(simpleCamera, levelNum);
}
Slider* gamemanager::levelBar() const {
    return act::entry(CompletionSlider, levelNum);
}

// An index outside the list pays 0 instead of reading past the end: with 21 entries, both -1 and
// 21 give 0.
int32_t gamemanager::levelReward() const {
    if (levelNum < 0 || static_cast<size_t>(levelNum) >= levelRewards.size()) return 0;
    return levelRewards[static_cast<size_t>(levelNum)];
}

TavreloSDK& gamemanager::facade() {
    return *TavreloSDK::Instance();
}

}  // namespace gw
