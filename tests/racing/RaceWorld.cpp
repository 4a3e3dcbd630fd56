/*
 * Builds the racing scene in code and drives it frame by frame for the tests. The constructor
 * installs in-memory preferences and hands the engine a build list; the scene itself comes into
 * being when startLevel stores a level and loads the racing entry, which calls build and, through
 * it, buildLevel for each level. build leaves its race manager in the manager pointer, and the
 * accessors for the level and its cars read through it, so they need startLevel first.
 */
#include "tests/racing/RaceWorld.h"

#include "engine/assets/Prefabs.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/FollowCamera.h"
#include "engine/camera/Minimap.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardAdWait.h"
#include "game/ads/TavreloSDK.h"
#include "game/racing/RaceRules.h"
#include "game/racing/activetrigger.h"
#include "game/racing/aicontroller.h"
#include "game/racing/aifinishtrigger.h"
#include "game/racing/finishfailtrigger.h"
#include "game/racing/racecontroller.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SavedKeys.h"
#include "game/services/TaskHandler.h"

namespace gw::test {

namespace {

AudioSource* sound(Engine& e, const char* name, const char* clip) {
    auto* source = e.createObject(name)->addComponent<AudioSource>();
    source->clip.path = clip;
    source->playOnAwake = false;
    return source;
}

Text* label(Engine& e, GameObject& canvas, const char* name) {
    return createUiObject(e, name, &canvas)->addComponent<Text>();
}

// A full-screen panel, hidden unless said; its backdrop takes every press under it.
GameObject* panel(Engine& e, GameObject& parent, const char* name, bool shown = false) {
    GameObject* o = createUiObject(e, name, &parent);
    auto* rect = o->getComponent<RectTransform>();
    rect->anchorMin = Vec2(0.f);
    rect->anchorMax = Vec2(1.f);
    rect->sizeDelta = Vec2(0.f);
    o->addComponent<Image>();
    o->setActive(shown);
    return o;
}

// A trigger box standing on the road: centre y 2 and height 4 reach from the ground to 4 m, and
// the width covers x -10 to 10, so both lanes at x -3 and 3. At kFinishZ its depth spans z 119 to
// 121.
GameObject* volume(Engine& e, Transform& parent, const char* name, float z) {
    GameObject* o = e.createObject(name, &parent);
    o->transform().setPosition({0.f, 0.f, z});
    auto* box = o->addComponent<BoxCollider>();
    box->isTrigger = true;
    box->center = {0.f, 2.f, 0.f};
    box->size = {20.f, 4.f, 2.f};
    return o;
}

}  // namespace

RaceWorld::RaceWorld() {
    // The preferences are reached through a static pointer, so it is turned to this world's own
    // store before a scene can read them.
    PlayerPrefs::use(&prefs);
    Random::seed(7);
    TaskHandler::tasks.clear();
    auto empty = [](const char* name) { return codeScene(name, [](Engine&) {}); };
    // A scene's place in the list is its build index, so the racing scene must stay fourth to be
    // index 3. Its lambda keeps this pointer, so the world must not move.
    engine.setBuildList({empty("boot"), empty("menu"), empty("construction"),
                         codeScene("racing", [this](Engine& e) { build(e); }), empty("puzzle")});
    engine.system<AudioSystem>().setAssetsDir(GW_ASSETS_DIR);
    TavreloSDK::Instance();
    FirebaseManager::Instance();
}

// The body runs before the members are destroyed: queued tasks are dropped and PlayerPrefs lets go
// of the store while it still exists, so the next test inherits neither.
RaceWorld::~RaceWorld() {
    TaskHandler::tasks.clear();
    PlayerPrefs::use(nullptr);
}

void RaceWorld::build(Engine& e) {
    GameObject* ground = e.createObject("Ground");
    auto* slab = ground->addComponent<BoxCollider>();
    // The slab's top face lies at y 0 (centre -0.5 plus half of 1), and it spans z -200 to 400,
    // well past the route's end at 200.
    slab->center = {0.f, -0.5f, 100.f};
    slab->size = {400.f, 1.f, 600.f};

    GameObject* canvas = createUiObject(e, "Canvas");
    canvas->addComponent<Canvas>();
    GameObject* root = e.createObject("RaceManager");
    manager = root->addComponent<racinggamemanager>();
    racinggamemanager& m = *manager;
    m.canvas = canvas->getComponent<Canvas>();
    m.blackImg = createUiObject(e, "blackImg", canvas)->addComponent<Image>();
    m.gamePlayMusic = sound(e, "Music", "sounds/music.wav");
    m.engineSound = sound(e, "EngineSound", "sounds/engine.wav");
    m.threeSound = sound(e, "ThreeSound", "sounds/beep.wav");
    m.twoSound = sound(e, "TwoSound", "sounds/beep.wav");
    m.oneSound = sound(e, "OneSound", "sounds/beep.wav");
    m.goSound = sound(e, "GoSound", "sounds/go.wav");
    m.timerText = label(e, *canvas, "timerText");
    m.levelrewardsText = label(e, *canvas, "levelrewardsText");
    m.totalcoinstext = label(e, *canvas, "totalcoinstext");
    m.moreCoinsText = label(e, *canvas, "moreCoinsText");
    GameObject* respawn = createUiObject(e, "respawnBtn", canvas);
    respawn->addComponent<Image>();
    m.respawnBtn = respawn->addComponent<Button>();
    m.countPanel = panel(e, *canvas, "countPanel", true);
    m.winPanel = panel(e, *canvas, "winPanel");
    m.levelFinishPanel = panel(e, *canvas, "levelFinishPanel");
    m.twoXCoinBtn = createUiObject(e, "twoXCoinBtn", m.levelFinishPanel.get());
    m.twoXrewardPanel = panel(e, *m.levelFinishPanel, "twoXrewardPanel");
    m.failPanel = panel(e, *canvas, "failPanel");
    m.levelfailedPanel = panel(e, *canvas, "levelfailedPanel");
    m.pausePanel = panel(e, *canvas, "pausePanel");
    m.loadingPanel = panel(e, *canvas, "loadingPanel");
    m.loadingSlider =
        createUiObject(e, "loadingSlider", m.loadingPanel.get())->addComponent<Slider>();
    GameObject* dialog = panel(e, *canvas, "rewardDialog");
    m.rewardad = dialog->addComponent<RewardAdWait>();

    // A root of its own, not a child of the HUD canvas, so the map can be switched on and off
    // while the HUD stays.
    m.mapcanvas = createUiObject(e, "mapcanvas");
    m.mapcanvas->addComponent<Canvas>();
    m.mapcanvas->setActive(false);
    GameObject* container = createUiObject(e, "mapContainer", m.mapcanvas.get());
    m.mapContainer = &container->transform();
    m.minimap = m.mapcanvas->addComponent<Minimap>();
    m.minimap->mapContainer = &container->transform();

    GameObject* follow = e.createObject("FollowCamera");
    follow->setTag("MainCamera");
    follow->addComponent<Camera>();
    m.cam = follow->addComponent<FollowCamera>();
    follow->setActive(false);
    m.respawnPosition = e.createObject("RespawnPoint");
    m.checkPoint.path = "prefabs/racing/CheckPoint.json";

    GameObject* levels = e.createObject("Levels");
    for (int i = 0; i < race::kLevelCount; ++i) {
        buildLevel(e, i, *levels);
        m.levelRewards.push_back(kReward);
    }
    if (extraSetUp) extraSetUp(*this, e);
}

// Appends to levels, animatedcams, playerCars and enemyCars, so a place in those lists is the
// level number only if the calls come in rising index order, as they do in build.
void RaceWorld::buildLevel(Engine& e, int index, GameObject& parent) {
    racinggamemanager& m = *manager;
    GameObject* level = e.createObject("Level" + std::to_string(index), &parent.transform());
    level->setActive(false);
    m.levels.push_back(level);
    Transform& at = level->transform();

    GameObject* points = e.createObject("points", &at);
    e.createObject("marker0", &points->transform())->transform().setPosition({0.f, 0.f, 30.f});
    GameObject* turned = e.createObject("marker1", &points->transform());
    // A quarter turn about Y takes +Z to +X. It shows that a respawn copies the marker's heading
    // as well as its place, which the unturned marker could not.
    turned->transform().setPositionAndRotation({0.f, 0.f, 60.f}, quatFromEuler({0.f, 90.f, 0.f}));

    GameObject* intro = e.createObject("IntroCam", &at);
    intro->transform().setPosition({0.f, 30.f, -40.f});
    intro->addComponent<Camera>();
    m.animatedcams.push_back(intro);

    GameObject* route = e.createObject("Route", &at);
    // Ten waypoints 20 m apart, z 20 to 200, in the opponent's lane. The finish at z 120 thus lies
    // on the way, not at the route's end.
    for (int w = 1; w <= 10; ++w)
        e.createObject("w" + std::to_string(w), &route->transform())
            ->transform()
            .setPosition({3.f, 0.f, kRouteLength * static_cast<float>(w) / 10.f});

    GameObject* player = Prefabs::instantiate(e, "prefabs/racing/RaceCar.json",
                                              Vec3(-3.f, 0.f, 0.f), Quat(1, 0, 0, 0), &at);
    GameObject* opponent = Prefabs::instantiate(e, "prefabs/racing/OpponentCar.json",
                                                Vec3(3.f, 0.f, 0.f), Quat(1, 0, 0, 0), &at);
    opponent->getComponent<aicontroller>()->path = &route->transform();
    m.playerCars.push_back(player);
    m.enemyCars.push_back(opponent);

    GameObject* finish = volume(e, at, "PlayerFinish", kFinishZ);
    finish->addComponent<finishfailtrigger>();
    finish->setActive(false);
    GameObject* aiFinish = volume(e, at, "AIFinish", kFinishZ);
    aiFinish->addComponent<aifinishtrigger>();
    aiFinish->setActive(false);
    auto* gate = volume(e, at, "Gate", kGateZ)->addComponent<activetrigger>();
    gate->playerfinishTrigger = finish;
    gate->AifinishTrigger = aiFinish;
}

racinggamemanager& RaceWorld::startLevel(int level) {
    // Stored before the load, because the manager takes its level from this key when the scene is
    // created. A later load of the scene builds a new manager, so the returned reference is good
    // for this one alone.
    PlayerPrefs::SetInt(SavedKeys::raceLevel, level);
    engine.loadScene(racinggamemanager::kRacingScene);
    frames(1);
    return *manager;
}

void RaceWorld::startRace() {
    // 400 frames are 8 s, more than twice the 3.4 s count-down, so a stuck one fails instead of
    // hanging. The ASSERT below leaves this function, not the calling test.
    for (int i = 0; i < 400 && !manager->isTime; ++i) frames(1);
    ASSERT_TRUE(manager->isTime) << "the count-down never ended";
}

void RaceWorld::frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(kFrame);
}

void RaceWorld::run(double seconds) {
    // Unscaled time keeps this going while the time scale is 0. The small slack absorbs rounding
    // in the summed frame times; without it a sum just under the target would cost one extra
    // frame.
    const double end = engine.time().unscaledTime + seconds - 1e-9;
    while (engine.time().unscaledTime < end) engine.tick(kFrame);
}

int RaceWorld::sceneIndex() const {
    return engine.activeScene() ? engine.activeScene()->buildIndex : -1;
}

GameObject& RaceWorld::level() const {
    return *manager->levels.at(static_cast<size_t>(manager->lvlNum));
}

GameObject& RaceWorld::car() const {
    return *manager->playerCar();
}

GameObject& RaceWorld::opponent() const {
    return *manager->enemyCar();
}

racecontroller& RaceWorld::carDrive() const {
    return *car().getComponent<racecontroller>();
}

aicontroller& RaceWorld::opponentDrive() const {
    return *opponent().getComponent<aicontroller>();
}

GameObject& RaceWorld::named(const std::string& nameInLevel) const {
    return level().transform().find(nameInLevel)->gameObject();
}

void RaceWorld::place(GameObject& carObject, const Vec3& at) const {
    carObject.transform().setPositionAndRotation(at, Quat(1.f, 0.f, 0.f, 0.f));
    if (auto* body = carObject.getComponent<Rigidbody>()) {
        // Moving the transform alone would leave the body its old speed, and the car would slide
        // away from its new place.
        body->setVelocity(Vec3(0.f));
        body->setAngularVelocity(Vec3(0.f));
    }
}

int RaceWorld::eventCount(const std::string& name) const {
    int n = 0;
    // An event may still wait in LogsPending or already have been sent by the client, so the two
    // are added and a test need not know how far delivery has got.
    for (const std::string& queued : FirebaseManager::Instance()->LogsPending) n += queued == name;
    if (auto* client = engine.findSystem<AnalyticsClient>())
        for (const auto& sent : client->sentEvents()) n += sent.name == name;
    return n;
}

TavreloSDK& RaceWorld::facade() const {
    return *TavreloSDK::Instance();
}

int RaceWorld::coins() const {
    return PlayerPrefs::GetInt(SavedKeys::coins, 0);
}

}  // namespace gw::test
