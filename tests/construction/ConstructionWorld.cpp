/*
 * Builds a playable construction scene in code and drives it frame by frame for the level tests.
 * The constructor points the game's global state (preferences, random numbers, tasks) at known
 * values and registers the scenes; a level is then chosen by storing its index and loading scene
 * 2, which calls build(). That lays out the levels, machines and HUD, lets FillReferences give
 * each object or component reference still empty a target, and runs the test's own set-up last.
 * The global state is shared by the whole process, so two worlds must not be alive at once.
 */
#include "tests/construction/ConstructionWorld.h"

#include <set>

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/AnalyticsClient.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/ads/TavreloSDK.h"
#include "game/machines/DiggerController.h"
#include "game/machines/DumpTruckController.h"
#include "game/machines/TruckController.h"
#include "game/machines/cutterController.h"
#include "game/machines/sandThrowercontroller.h"
#include "game/services/FirebaseManager.h"
#include "game/services/SavedKeys.h"
#include "game/services/TaskHandler.h"

namespace gw::test {

namespace {

// Objects that the scene keeps active until a level switches them off; every other object
// the manager refers to (panels, cutscenes, badges, buttons) starts inactive.
const std::set<std::string> kStartActive = {
    "upperPanel",
    "holemidcollider",
    "landSlidePiece",
    "roadpiece",
    "road",
    "sandtruckTurnControls",
    "PanverleftRightControls",
    "bridge",
    "cranearm",
    "craneControls",
    "gripCraneControls",
    "doubleCoinBtn",
    "canvas",
    "cam",
    "trackpad",
    "gamePlayMusic",
    "engineSound",
    "levelNumText",
    "timerText",
    "blackImg",
    "levelrewardsText",
    "totalcoinstext",
    "moreCoinsText",
    "gameplayText",
    "loadingBar",
};

// References to these types get a UI object under the canvas; those to other types get a plain
// scene object.
const std::set<std::string> kUiTypes = {"Text", "Slider", "Image", "TrackPad", "RewardAdWait"};

// Gives every empty object and component reference of the manager an object of its own,
// named after the field.
class FillReferences final : public Fields {
public:
    FillReferences(Engine& engine, GameObject& canvas) : engine_(engine), canvas_(canvas) {}

    // Called by the manager's fields() once for each field. References that are already set are
    // kept, which is how the canvas assigned in build() survives; fields of other kinds, lists
    // among them, are passed over.
    void visit(const FieldInfo& f) override {
        if (f.kind == FieldKind::ObjectRef) {
            auto& ref = *static_cast<Ref<GameObject>*>(f.ptr);
            if (!ref) ref = make(f.name, false);
        } else if (f.kind == FieldKind::ComponentRef) {
            auto& ref = *static_cast<RefBase*>(f.ptr);
            if (ref.object()) return;
            // Only the type's name is known here, so the component is made through the registry.
            // The type has to be registered, since the result is dereferenced without a check.
            const TypeInfo* type = TypeRegistry::instance().find(f.refTypeName);
            ref.reset(make(f.name, kUiTypes.count(f.refTypeName) > 0)->addComponent(*type));
        }
    }

private:
    GameObject* make(const char* name, bool ui) {
        GameObject* o = ui ? createUiObject(engine_, name, &canvas_) : engine_.createObject(name);
        // The field's name decides the starting state, so a new manager field starts inactive
        // unless it is added to kStartActive.
        o->setActive(kStartActive.count(name) > 0);
        if (std::string(name) == "landSlidePiece" || std::string(name) == "roadpiece")
            o->addComponent<MeshRenderer>();
        return o;
    }

    Engine& engine_;
    GameObject& canvas_;
};

// The machine must already have its Rigidbody, which is why build() adds the body before it calls
// addController().
template <class Controller>
void drive(GameObject& car) {
    auto* c = car.addComponent<Controller>();
    c->rb = car.getComponent<Rigidbody>();
}

void addController(GameObject& car, int level) {
    // Levels not listed, such as the crane levels 6 to 10, get a machine with a body but no drive
    // controller.
    switch (level) {
        case 0:
        case 1:
        case 4:
        case 13:
            drive<DiggerController>(car);
            break;
        case 2:
            drive<TruckController>(car);
            break;
        case 3:
            drive<cutterController>(car);
            break;
        case 5:
        case 14:
            drive<DumpTruckController>(car);
            break;
        case 15:
        case 16:
        case 18:
            drive<sandThrowercontroller>(car);
            break;
        default:
            break;
    }
}

}  // namespace

// Valid for 0 to kLevelCount - 1 only; the index is not checked. Several levels share a name, so a
// name does not identify a level.
const char* machineName(int level) {
    static const char* const kNames[gamemanager::kLevelCount] = {
        "Digger",      "Digger", "Truck",          "Cutter",      "Digger",      "DumpTruckGanda",
        "Cranes",      "Cranes", "GripCrane",      "GripCrane",   "GripCrane",   "Loader",
        "Loader",      "Digger", "DumpTruckGanda", "SandThrower", "SandThrower", "Loader",
        "SandThrower", "Paver",  "GripCrane"};
    return kNames[level];
}

ConstructionWorld::ConstructionWorld() {
    // Comes before the services and any scene, so that reads and writes of preferences go to this
    // world's memory and not to a saved store.
    PlayerPrefs::use(&prefs);
    // A fixed seed makes the random choices the same in every run.
    Random::seed(7);
    TaskHandler::tasks.clear();
    auto empty = [](const char* name) { return codeScene(name, [](Engine&) {}); };
    // The position in this list is the build index, so the construction scene has to stay third.
    // Its lambda holds this world's address, and each load runs build() again and points gm at a
    // new manager; a reference taken before a reload does not follow.
    engine.setBuildList({empty("boot"), empty("menu"),
                         codeScene("construction", [this](Engine& e) { build(e); }),
                         empty("racing"), empty("puzzle")});
    TavreloSDK::Instance();
    FirebaseManager::Instance();
}

ConstructionWorld::~ConstructionWorld() {
    TaskHandler::tasks.clear();
    // Runs before the members are destroyed, so the global pointer is gone by the time the prefs
    // it pointed to are.
    PlayerPrefs::use(nullptr);
}

void ConstructionWorld::build(Engine& e) {
    GameObject* canvas = createUiObject(e, "Canvas");
    canvas->addComponent<Canvas>();
    GameObject* manager = e.createObject("GameManager");
    gm = manager->addComponent<gamemanager>();
    gm->canvas = canvas->getComponent<Canvas>();
    gm->time = kStartTime;
    GameObject* levelsRoot = e.createObject("Levels");
    for (int i = 0; i < gamemanager::kLevelCount; ++i) {
        const std::string n = std::to_string(i);
        GameObject* level = e.createObject("Level" + n, &levelsRoot->transform());
        GameObject* marker = e.createObject("startposition", &level->transform());
        // Each level gets its own place and heading, so a wrong index shows: level 7 starts at
        // (70, 0.5, 3), turned 105 degrees about the y axis.
        marker->transform().setPositionAndRotation(Vec3(10.f * i, 0.5f, 3.f),
                                                   quatFromEuler(Vec3(0.f, 15.f * i, 0.f)));
        gm->levels.push_back(level);
        GameObject* car = e.createObject(machineName(i));
        // No ground is built, so with gravity on the machines would fall away during a test.
        car->addComponent<Rigidbody>()->useGravity = false;
        addController(*car, i);
        gm->cars.push_back(car);
        gm->controlers.push_back(createUiObject(e, "Controls" + n, canvas));
        gm->simpleCamera.push_back(e.createObject("FixedCamera" + n));
        gm->simpleCamera.back()->setActive(false);
        GameObject* task = createUiObject(e, "StartText" + n, canvas);
        task->setActive(false);
        gm->startText.push_back(task->addComponent<Text>());
        gm->gameObjectivestext.push_back("Objective of level " + n);
        // Rewards differ by level: level 7 pays 107.
        gm->levelRewards.push_back(kReward + i);
        gm->CompletionSlider.push_back(
            createUiObject(e, "Bar" + n, canvas)->addComponent<Slider>());
    }
    // Has to follow the assignments above and precede extraSetUp, which can then count on every
    // single reference being set and may change it.
    FillReferences fill(e, *canvas);
    gm->fields(fill);
    if (extraSetUp) extraSetUp(*this, *gm);
}

gamemanager& ConstructionWorld::loadLevel(int index) {
    // The level reaches the new scene through the saved preferences and not as an argument, so it
    // has to be stored before the load.
    PlayerPrefs::SetInt(SavedKeys::levelNumber, index);
    engine.loadScene(gamemanager::kConstructionScene);
    return *gm;
}

gamemanager& ConstructionWorld::startLevel(int index) {
    loadLevel(index);
    engine.tick(kFrame);
    return *gm;
}

void ConstructionWorld::frames(int n) {
    for (int i = 0; i < n; ++i) engine.tick(kFrame);
}

void ConstructionWorld::run(double seconds) {
    // Unscaled time keeps the loop moving when the game pauses its clock. Two seconds are 128
    // frames; a span that is no multiple of a frame is rounded up, so 0.02 s takes two. The small
    // slack stops a rounding error from adding a frame.
    const double end = engine.time().unscaledTime + seconds - 1e-9;
    while (engine.time().unscaledTime < end) engine.tick(kFrame);
}

int ConstructionWorld::sceneIndex() const {
    return engine.activeScene() ? engine.activeScene()->buildIndex : -1;
}

GameObject& ConstructionWorld::addToLevel(const std::string& name) {
    // Needs a loaded level, since gm is null before the first load.
    GameObject* level = gm->levels[static_cast<size_t>(gm->levelNum)].get();
    return *engine.createObject(name, &level->transform());
}

int ConstructionWorld::eventCount(const std::string& name) const {
    int n = 0;
    // An event is either still queued or already sent, so both lists are added up; the client may
    // not exist yet, and then only the queue counts.
    for (const std::string& queued : FirebaseManager::Instance()->LogsPending) n += queued == name;
    if (auto* client = engine.findSystem<AnalyticsClient>())
        for (const auto& sent : client->sentEvents()) n += sent.name == name;
    return n;
}

TavreloSDK& ConstructionWorld::facade() const {
    return *TavreloSDK::Instance();
}

}  // namespace gw::test
