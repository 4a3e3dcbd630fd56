// Every level of the mode scenes headless (the construction levels, and the race tracks once the
// racing scene holds its manager), as the game runs them: the real scene from the build list,
// past the intro, then the level's machine or car driving for 60 s of game time at 1/60 s
// frames, its pedal and steering worked through the game's own methods. Printed per level:
// simulated seconds per wall-clock second of the driving (steady state), and per second of the
// processor time it took, which other work on a busy machine leaves about as it is.
//
// Then the engine loop on its own: a scene with the construction scene's census (as many
// objects and components, as many of them live, and the phases each live one takes part in)
// whose components do nothing, so a frame of it is the engine's own cost for that scene.
//
//   gw_bench_construction [LEVEL...]   (default: every level of the scene)

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "bench/Took.h"
#include "engine/assets/Assets.h"

#include "engine/assets/BuildList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Methods.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServicesSetup.h"
#include "game/construction/gamemanager.h"
#include "game/racing/racinggamemanager.h"

namespace gw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kIntroFrames = 12 * 60;  // the intro's OK button presses itself after 11 s
constexpr int kDriveFrames = 60 * 60;  // 60 s
constexpr int kTurnEvery = 240;        // frames between steering changes

int sceneIndex(const std::vector<SceneEntry>& scenes, const std::string& name) {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == name) return static_cast<int>(i);
    return -1;
}

int constructionSceneIndex(const std::vector<SceneEntry>& scenes) {
    return sceneIndex(scenes, "construction");
}

// A mode scene of the build list with levels to drive: the saved key that picks the level,
// and, once loaded, how many levels its manager lists and the object whose moveInputFunc and
// steerInputFunc drive the level's machine or car. A mode whose scene holds no manager yet (a
// placeholder) has no levels and is left out.
struct Mode {
    const char* scene;
    const char* levelKey;
    std::function<std::pair<int, GameObject*>(int level)> find;
};

const std::vector<Mode>& modes() {
    static const std::vector<Mode> list = {
        {"construction", "levelNumber",
         [](int level) -> std::pair<int, GameObject*> {
             gamemanager* gm = gamemanager::instance();
             if (!gm) return {0, nullptr};
             GameObject* car =
                 level < static_cast<int>(gm->cars.size()) ? gm->cars[level].get() : nullptr;
             return {static_cast<int>(gm->levels.size()), car};
         }},
        {"racing", "raceLevel",
         [](int) -> std::pair<int, GameObject*> {
             racinggamemanager* rm = racinggamemanager::instance();
             if (!rm) return {0, nullptr};
             return {static_cast<int>(rm->levels.size()), &rm->gameObject()};
         }},
    };
    return list;
}

// Calls the first method of that name with an int argument on any component of `object`.
bool callIntMethod(GameObject& object, const std::string& name, int value) {
    for (const auto& c : object.components())
        for (const MethodInfo& m : methodsOf(*c))
            if (m.name == name && m.arg == ArgKind::Int) {
                CallArgument a;
                a.i = value;
                m.invoke(*c, a);
                return true;
            }
    return false;
}

struct Census {
    int objects = 0, activeObjects = 0, components = 0, liveComponents = 0;
    std::vector<unsigned>
        liveMasks;  // phases of each live component (bit 0 fixed, 1 update, 2 late)
};

Census takeCensus(const Engine& engine) {
    Census c;
    for (const auto& o : engine.objects()) {
        if (!o->isLive()) continue;
        c.objects++;
        if (o->activeInHierarchy()) c.activeObjects++;
        for (const auto& comp : o->components()) {
            if (dynamic_cast<const Transform*>(comp.get())) continue;
            c.components++;
            if (comp->isActiveAndEnabled()) {
                c.liveComponents++;
                c.liveMasks.push_back(comp->type().phases);
            }
        }
    }
    return c;
}

// One construction level: the scene loaded with the level chosen, past the intro, driving.
class LevelRun {
public:
    LevelRun(Prefs& prefs, const Mode& mode, int level) {
        setUpServices(engine_, {});
        std::string error;
        engine_.setBuildList(loadBuildList(error));
        prefs.setInt(mode.levelKey, level);
        scene_ = sceneIndex(engine_.buildList(), mode.scene);
        if (scene_ < 0 || !engine_.loadScene(scene_)) {
            error_ = std::string(mode.scene) + " scene: " +
                     (scene_ < 0 ? "not in the build list " + error : engine_.lastSceneError());
            return;
        }
        for (int i = 0; i < kIntroFrames; ++i) engine_.tick(kFrame);
        std::tie(levels_, machine_) = mode.find(level);
        if (levels_ > 0 && (!machine_ || !callIntMethod(*machine_, "moveInputFunc", 1)))
            error_ = std::string(mode.scene) + " level " + std::to_string(level) +
                     " has nothing with moveInputFunc to drive";
    }

    // What `frames` frames of driving took, steering left, straight, right in turn.
    Took drive(int frames) {
        return timeRun([&] {
            for (int i = 0; i < frames; ++i) {
                if (i % kTurnEvery == 0)
                    callIntMethod(*machine_, "steerInputFunc", (i / kTurnEvery) % 3 - 1);
                engine_.tick(kFrame);
            }
        });
    }

    Engine& engine() { return engine_; }
    const std::string& error() const { return error_; }
    int levels() const { return levels_; }
    int scene() const { return scene_; }

private:
    Engine engine_;
    GameObject* machine_ = nullptr;
    int levels_ = 0;
    int scene_ = -1;
    std::string error_;
};

// Components that take part in the phases of their mask and do nothing there.
int gWork = 0;
#define GW_MIRROR(Name, FIXED, UPDATE, LATE) \
    class Name final : public Component {    \
        GW_COMPONENT_DECL(Name)              \
                                             \
    public:                                  \
        FIXED UPDATE LATE                    \
    };                                       \
    GW_COMPONENT(Name)
#define GW_F                      \
    void fixedUpdate() override { \
        ++gWork;                  \
    }
#define GW_U                 \
    void update() override { \
        ++gWork;             \
    }
#define GW_L                     \
    void lateUpdate() override { \
        ++gWork;                 \
    }
GW_MIRROR(Mirror0, , , );
GW_MIRROR(Mirror1, GW_F, , );
GW_MIRROR(Mirror2, , GW_U, );
GW_MIRROR(Mirror3, GW_F, GW_U, );
GW_MIRROR(Mirror4, , , GW_L);
GW_MIRROR(Mirror5, GW_F, , GW_L);
GW_MIRROR(Mirror6, , GW_U, GW_L);
GW_MIRROR(Mirror7, GW_F, GW_U, GW_L);

void addMirror(GameObject& o, unsigned mask) {
    switch (mask & 7u) {
        case 0:
            o.addComponent<Mirror0>();
            break;
        case 1:
            o.addComponent<Mirror1>();
            break;
        case 2:
            o.addComponent<Mirror2>();
            break;
        case 3:
            o.addComponent<Mirror3>();
            break;
        case 4:
            o.addComponent<Mirror4>();
            break;
        case 5:
            o.addComponent<Mirror5>();
            break;
        case 6:
            o.addComponent<Mirror6>();
            break;
        default:
            o.addComponent<Mirror7>();
            break;
    }
}

// Nanoseconds per frame of the engine with the census's components doing nothing.
double engineLoopNs(const Census& census) {
    Engine engine;
    GameObject* hidden = engine.createObject("Hidden");
    hidden->setActive(false);
    const int idle = census.components - census.liveComponents;
    const int inactiveObjects = std::max(1, census.objects - census.activeObjects);
    for (int i = 0; i < idle; ++i) {
        GameObject* o =
            engine.createObject("Idle" + std::to_string(i % inactiveObjects), &hidden->transform());
        addMirror(*o, 7u);
    }
    for (unsigned mask : census.liveMasks) addMirror(*engine.createObject("Live"), mask);
    for (int i = 0; i < 120; ++i) engine.tick(kFrame);
    constexpr int kFrames = 200000;
    const auto start = Clock::now();
    for (int i = 0; i < kFrames; ++i) engine.tick(kFrame);
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count() / kFrames;
}

double secondsSince(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

// The construction scene loaded into a fresh engine, against nlohmann-json parsing its file
// alone; medians of alternating rounds. The first load also reads the prefabs; the rest find
// them read.
void sceneLoadAgainstParse() {
    std::ifstream in(Assets::file("scenes/construction.json"));
    std::stringstream text;
    text << in.rdbuf();
    const std::string json = text.str();
    std::vector<double> loads, parses;
    double first = 0.0;
    for (int round = 0; round < 15; ++round) {
        auto t0 = Clock::now();
        nlohmann::json j = nlohmann::json::parse(json, nullptr, true, true);
        parses.push_back(secondsSince(t0));
        Engine engine;
        setUpServices(engine, {});
        std::string error;
        engine.setBuildList(loadBuildList(error));
        t0 = Clock::now();
        if (!engine.loadScene(constructionSceneIndex(engine.buildList()))) {
            std::fprintf(stderr, "gw_bench_construction: %s\n", engine.lastSceneError().c_str());
            return;
        }
        (round == 0 ? first : loads.emplace_back()) = secondsSince(t0);
    }
    std::sort(loads.begin(), loads.end());
    std::sort(parses.begin(), parses.end());
    const double load = loads[loads.size() / 2], parse = parses[parses.size() / 2];
    std::printf(
        "construction: scene load %.2f ms (first, prefabs read too: %.2f ms), parse alone %.2f "
        "ms, ratio %.2f\n",
        load * 1e3, first * 1e3, parse * 1e3, load / parse);
}

}  // namespace
}  // namespace gw

// Every level of a mode, or those given: prints a line per level, false on a fault.
bool driveLevels(gw::Prefs& prefs, const gw::Mode& mode, std::vector<int> levels) {
    if (levels.empty()) {
        gw::LevelRun probe(prefs, mode, 0);
        if (!probe.error().empty()) {
            std::fprintf(stderr, "gw_bench_construction: %s\n", probe.error().c_str());
            return false;
        }
        if (probe.levels() == 0) return true;
        std::printf("mode: %s scene %d key %s levels %d\n", mode.scene, probe.scene(),
                    mode.levelKey, probe.levels());
        for (int i = 0; i < probe.levels(); ++i) levels.push_back(i);
    }
    bool ok = true;
    for (int level : levels) {
        gw::LevelRun run(prefs, mode, level);
        if (!run.error().empty()) {
            std::fprintf(stderr, "gw_bench_construction: %s\n", run.error().c_str());
            ok = false;
            continue;
        }
        run.drive(60);  // under way
        const gw::Took took = run.drive(gw::kDriveFrames);
        const double driven = gw::kDriveFrames * gw::kFrame;
        std::printf(
            "%s: level %d: %.0fx real time driving (60 s in %.1f ms; %.0fx on the processor's "
            "time, %.1f ms)\n",
            mode.scene, level, driven / took.wall, took.wall * 1e3, driven / took.cpu,
            took.cpu * 1e3);
    }
    return ok;
}

int main(int argc, char** argv) {
    gw::LogCapture quiet;
    gw::Prefs prefs = gw::Prefs::inMemory();
    gw::PlayerPrefs::use(&prefs);
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
    int status = 0;
    // Levels given on the command line are construction levels.
    for (const gw::Mode& mode : gw::modes())
        if (levels.empty() || mode.scene == std::string("construction"))
            if (!driveLevels(prefs, mode, levels)) status = 1;
    gw::sceneLoadAgainstParse();
    // The census of the cutter's level while it drives.
    gw::LevelRun run(prefs, gw::modes().front(), 3);
    if (run.error().empty()) {
        run.drive(600);
        const gw::Census c = gw::takeCensus(run.engine());
        const double ns = gw::engineLoopNs(c);
        std::printf(
            "construction: census: %d objects (%d active), %d components (%d live; %zu, %zu "
            "and %zu in the fixed update, update and late update phases)\n"
            "construction: engine loop of that census, components doing nothing: %.0f ns per "
            "frame\n",
            c.objects, c.activeObjects, c.components, c.liveComponents,
            run.engine().liveInPhase(gw::kFixedUpdatePhase),
            run.engine().liveInPhase(gw::kUpdatePhase),
            run.engine().liveInPhase(gw::kLateUpdatePhase), ns);
    }
    gw::PlayerPrefs::use(nullptr);
    return status;
}
