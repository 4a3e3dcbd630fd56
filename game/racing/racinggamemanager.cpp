/*
 * Runs one race from level set-up to the clock. Waking reads the saved level number, which then
 * selects the track, both cars, the camera and the reward, and lays the checkpoints. Starting
 * launches the count-down coroutine, whose end calls startRace to switch on the cameras, map,
 * clock and opponent. From then on each frame advances the clock while isTime holds. Button
 * handlers store the inputs that the player's car reads in its physics step, and put the car back
 * at the respawn point, which checkpoints move along.
 */
#include "game/racing/racinggamemanager.h"

#include <string>
#include <string_view>

#include "engine/assets/Prefabs.h"
#include "engine/assets/ValidationContext.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/Minimap.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdWait.h"
#include "game/ads/TavreloSDK.h"
#include "game/drive/DriveModel.h"
#include "game/racing/RaceRules.h"
#include "game/racing/aicontroller.h"
#include "game/racing/racecontroller.h"
#include "game/services/LevelScreen.h"
#include "game/services/SavedKeys.h"

namespace gw {

GW_COMPONENT(racinggamemanager);

namespace {
constexpr float kBlackImageShare = 0.6f;

// An index outside the list and an empty slot both give null, so callers need a single test
// whatever level number was stored.
template <class T>
T* entry(const std::vector<Ref<T>>& list, int index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) return nullptr;
    return list[static_cast<size_t>(index)].get();
}

// Depth first, returning the first match; the parent itself is not compared, and whether an object
// is active plays no part.
GameObject* findBelow(const Transform& parent, std::string_view name) {
    for (Transform* child : parent.children()) {
        if (child->gameObject().name() == name) return &child->gameObject();
        if (GameObject* found = findBelow(*child, name)) return found;
    }
    return nullptr;
}

void setShown(GameObject* object, bool shown) {
    if (object) object->setActive(shown);
}

void play(const Ref<AudioSource>& sound) {
    if (sound) sound->play();
}
}  // namespace

Ref<racinggamemanager>& racinggamemanager::registered() {
    // Built on first use, so it does not depend on the order in which other files' statics are
    // initialised.
    static Ref<racinggamemanager> manager;
    return manager;
}

racinggamemanager* racinggamemanager::instance() {
    return registered().get();
}

void racinggamemanager::fields(Fields& f) {
    f("levels", levels)("playerCars", playerCars)("enemyCars", enemyCars)(
        "animatedcams", animatedcams)("levelRewards", levelRewards);
    f("lvlNum", lvlNum)("moveInput", moveInput)("steerInput", steerInput)("brakeinput", brakeinput)(
        "isTime", isTime)("time", time)("currentCoins", currentCoins)("timeReward", timeReward)(
        "checkPointsObject", checkPointsObject);
    f("cam", cam)("blackImg", blackImg)("canvas", canvas)("mapcanvas", mapcanvas)(
        "mapContainer", mapContainer)("minimap", minimap);
    f.asset("checkPoint", checkPoint, AssetKind::Prefab);
    f("gamePlayMusic", gamePlayMusic)("engineSound", engineSound)("threeSound", threeSound)(
        "twoSound", twoSound)("oneSound", oneSound)("goSound", goSound)("rewardad", rewardad);
    f("timerText", timerText)("levelrewardsText", levelrewardsText)(
        "totalcoinstext", totalcoinstext)("moreCoinsText", moreCoinsText);
    f("countPanel", countPanel)("winPanel", winPanel)("levelFinishPanel", levelFinishPanel)(
        "failPanel", failPanel)("levelfailedPanel", levelfailedPanel)("pausePanel", pausePanel)(
        "loadingPanel", loadingPanel)("twoXrewardPanel", twoXrewardPanel)("twoXCoinBtn",
                                                                          twoXCoinBtn);
    f("loadingSlider", loadingSlider)("respawnBtn", respawnBtn)("respawnPosition", respawnPosition);
}

void racinggamemanager::methods(Methods& m) {
    // The coin grants are left out: only an earned reward of an open offer pays.
    using M = racinggamemanager;
    // Each string repeats its method's exact spelling, odd capitals included; changing one would
    // part it from whatever looks the method up by name.
    m("moveInputFunc", &M::moveInputFunc);
    m("steerInputFunc", &M::steerInputFunc);
    m("breakInputFunc", &M::breakInputFunc);
    m("camOnVehicle", &M::camOnVehicle);
    m("respawnBtnFunc", &M::respawnBtnFunc);
    m("pauseBtnFunc", &M::pauseBtnFunc);
    m("resumeBtnFunc", &M::resumeBtnFunc);
    m("homeBtnFUnc", &M::homeBtnFUnc);
    m("nextBtnFunc", &M::nextBtnFunc);
    m("restartBtnFUnc", &M::restartBtnFUnc);
    m("failureRestartBtnFunc", &M::failureRestartBtnFunc);
    m("pauseRestartBtnFunc", &M::pauseRestartBtnFunc);
    m("pauseHomeBtnfunc", &M::pauseHomeBtnfunc);
    m("back", &M::back);
    m("freeCoinsBtn", &M::freeCoinsBtn);
    m("twoXCoinsFunc", &M::twoXCoinsFunc);
}

void racinggamemanager::validate(ValidationContext& v) const {
    const size_t n = race::kLevelCount;
    v.requireEntries("levels", levels.size(), n);
    v.requireEntries("playerCars", playerCars.size(), n);
    v.requireEntries("enemyCars", enemyCars.size(), n);
    v.requireEntries("animatedcams", animatedcams.size(), n);
    v.requireEntries("levelRewards", levelRewards.size(), n);
    // Walks the entries that are there; a wrong count has been reported above, so a short list is
    // still checked in full.
    for (size_t i = 0; i < levels.size(); ++i) {
        const std::string field = "levels[" + std::to_string(i) + "]";
        if (!levels[i]) {
            v.fault(field, "is empty; every level needs its track");
            continue;
        }
        // Creation looks the checkpoint markers up by this name.
        if (GameObject* points = v.requireDescendant(*levels[i], "points", field);
            points && points->transform().childCount() == 0)
            v.fault(field, "has a \"points\" object without markers under it");
    }
    // The controller argument is a null pointer passed only for its type: C is deduced from it,
    // which lets one check serve both car lists.
    auto carsCarry = [&v](const std::vector<Ref<GameObject>>& cars, const char* field,
                          auto* controller, const char* type) {
        using C = std::remove_pointer_t<decltype(controller)>;
        for (size_t i = 0; i < cars.size(); ++i)
            if (!cars[i] || !cars[i]->getComponent<C>())
                v.fault(std::string(field) + "[" + std::to_string(i) + "]",
                        std::string("needs a car with a ") + type);
    };
    carsCarry(playerCars, "playerCars", static_cast<racecontroller*>(nullptr), "racecontroller");
    carsCarry(enemyCars, "enemyCars", static_cast<aicontroller*>(nullptr), "aicontroller");
    for (size_t i = 0; i < enemyCars.size(); ++i) {
        const aicontroller* driver =
            enemyCars[i] ? enemyCars[i]->getComponent<aicontroller>() : nullptr;
        // A car without a driver was already reported by carsCarry and is passed over here. One
        // direct child is enough for a route, because the opponent gathers all descendants of
        // path.
        if (driver && (!driver->path || driver->path->childCount() == 0))
            v.fault("enemyCars[" + std::to_string(i) + "]",
                    "has an opponent without waypoints under its path");
    }
    // The cars pitch it and the count-down plays it.
    v.requireNamed("EngineSound", "engineSound");
    if (checkPoint.path.empty())
        v.fault("checkPoint", "is empty; the checkpoints are copies of it");
    if (!respawnPosition) v.fault("respawnPosition", "is empty; respawns go there");
}

// ---------------------------------------------------------------- creation

void racinggamemanager::awake() {
    // The first manager to wake while none is live registers itself; one left behind by an
    // unloaded scene reads as not live.
    if (!registered()) registered() = this;
    levelscreen::sizeToCanvas(blackImg.get(), canvas.get(), kBlackImageShare);
    facade().HideMREC();
    // Must come before the lines below: the level, the checkpoints and the player's car are all
    // picked by this number. With nothing saved it is 0.
    lvlNum = PlayerPrefs::GetInt(SavedKeys::raceLevel, 0);
    setShown(entry(levels, lvlNum), true);
    layCheckpoints();
    // The car's starting place serves as the respawn point until the first checkpoint replaces it.
    if (GameObject* car = playerCar(); car && respawnPosition)
        respawnPosition->transform().setPositionAndRotation(car->transform().position(),
                                                            car->transform().rotation());
}

// Each marker under the level's "points" gets a checkpoint of its own at its place. The copy
// faces the way its marker does, so a respawn there faces along the road. The level is the one
// active level of the scene, so its "points" is the scene's; it is looked up below the level
// because the scene's other objects may not have come alive yet while the manager wakes.
void racinggamemanager::layCheckpoints() {
    GameObject* level = entry(levels, lvlNum);
    // A level number without an entry falls back to searching the whole scene by name.
    checkPointsObject = level ? findBelow(level->transform(), "points") : engine().find("points");
    if (!checkPointsObject) {
        Log::error("racinggamemanager: race level " + std::to_string(lvlNum) +
                   " has no active \"points\" object");
        return;
    }
    // Held by value, so objects created inside the loop cannot change the list being walked.
    const std::vector<Transform*> markers = checkPointsObject->transform().children();
    for (Transform* marker : markers) {
        // All markers use the same prefab, so the first failure ends the loop instead of being
        // repeated for each marker.
        if (!Prefabs::instantiate(engine(), checkPoint.path, marker->position(), marker->rotation(),
                                  marker))
            return;  // the prefab's faults are in the log
    }
}

void racinggamemanager::start() {
    startCoroutine(wait());
    levelscreen::playLevelMusic(gamePlayMusic.get());
}

// ---------------------------------------------------------------- count-down

Coroutine racinggamemanager::wait() {
    // Four sounds, each followed by one kCountStep, put the race's start four steps after the
    // first sound and one step after goSound.
    play(threeSound);
    co_await WaitForSeconds(kCountStep);
    play(twoSound);
    co_await WaitForSeconds(kCountStep);
    play(oneSound);
    co_await WaitForSeconds(kCountStep);
    play(goSound);
    co_await WaitForSeconds(kCountStep);
    startRace();
}

void racinggamemanager::startRace() {
    // The follow camera goes on before the count-down's animated one goes off, so the hand-over
    // has no point with both switched off.
    if (cam) cam->gameObject().setActive(true);
    setShown(entry(animatedcams, lvlNum), false);
    setShown(countPanel.get(), false);
    camOnVehicle(lvlNum);
    // Comes after the target is set, so that it acts on the player's car.
    if (cam) cam->snap();
    // tickClock returns early until this is set, which keeps the count-down out of the race time.
    isTime = true;
    play(engineSound);
    // The map view starts when this canvas first shows and reads the level's roads then, so the
    // level has to be active already; awake has seen to that.
    setShown(mapcanvas.get(), true);
    turnMap();
    if (GameObject* enemy = enemyCar()) {
        if (auto* driver = enemy->getComponent<aicontroller>()) driver->setEnabled(true);
        // A kinematic body does not respond to forces, so enabling the driver alone would not get
        // a car held that way moving.
        if (auto* body = enemy->getComponent<Rigidbody>()) body->isKinematic = false;
    }
}

void racinggamemanager::turnMap() {
    const race::MapTurn turn = race::mapTurn(lvlNum);
    if (mapContainer && turn.rotation != 0.f) mapContainer->rotate({0.f, 0.f, turn.rotation});
    // Written even when it is zero, so an offset set in the scene does not survive. Level 6, for
    // example, turns the container by -108° and sets the offset to 108°.
    if (minimap) minimap->playerIconAngleOffset = turn.iconOffset;
}

void racinggamemanager::camOnVehicle(int index) {
    // An index outside playerCars hands the camera a null target.
    if (cam) cam->setTarget(entry(playerCars, index));
}

// ---------------------------------------------------------------- each frame

void racinggamemanager::update() {
    tickClock();
}

void racinggamemanager::tickClock() {
    if (!isTime) return;
    time += Time::deltaTime();
    // Tested on the time just advanced, and ahead of the text, so the display is still refreshed
    // in the frame that reaches the limit. If isTime stays true beyond it, failFunc is called
    // again every frame.
    if (time >= race::kTimeLimit) failFunc();
    if (timerText) timerText->text = race::clockText(time);
}

// ---------------------------------------------------------------- inputs

void racinggamemanager::moveInputFunc(int m) {
    // Only stored here; racecontroller copies it at its next physics step, so several calls
    // between two steps leave just the last value in effect.
    moveInput = m;
    drive::followHeading(cam.get(), static_cast<float>(m));
}

void racinggamemanager::steerInputFunc(int s) {
    steerInput = s;
}

void racinggamemanager::breakInputFunc(int b) {
    brakeinput = b;
}

// ---------------------------------------------------------------- respawn

// The car comes back at rest: with the speed it had it would set off the way it was going,
// across the road from the point that faces along it.
void racinggamemanager::respawnBtnFunc() {
    GameObject* car = playerCar();
    if (car && respawnPosition) {
        const Transform& point = respawnPosition->transform();
        car->transform().setPositionAndRotation(point.position(), point.rotation());
        if (auto* body = car->getComponent<Rigidbody>()) {
            body->setVelocity(Vec3(0.f));
            // The spin is cleared along with the speed, or a car that was tumbling would go on
            // turning at the respawn point.
            body->setAngularVelocity(Vec3(0.f));
        }
    }
    // Locked before the wait starts, so further presses cannot stack up waits. This happens even
    // when there was no car or point to move to.
    if (respawnBtn) respawnBtn->interactable = false;
    startCoroutine(respawnWait());
}

Coroutine racinggamemanager::respawnWait() {
    co_await WaitForSeconds(kRespawnLock);
    if (respawnBtn) respawnBtn->interactable = true;
}

// ---------------------------------------------------------------- helpers

GameObject* racinggamemanager::playerCar() const {
    return entry(playerCars, lvlNum);
}

GameObject* racinggamemanager::enemyCar() const {
    return entry(enemyCars, lvlNum);
}

int32_t racinggamemanager::levelReward() const {
    // A level without a reward entry pays 0 instead of reading outside the list.
    if (lvlNum < 0 || static_cast<size_t>(lvlNum) >= levelRewards.size()) return 0;
    return levelRewards[static_cast<size_t>(lvlNum)];
}

TavreloSDK& racinggamemanager::facade() {
    // The result is dereferenced at once, so the SDK object has to exist by the time awake makes
    // its first call through here.
    return *TavreloSDK::Instance();
}

}  // namespace gw
