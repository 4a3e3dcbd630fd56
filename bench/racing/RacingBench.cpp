// Every race level headless, as the game runs it: the real racing scene from the build list,
// past the count-down, then 60 s of the race at 1/60 s frames with both cars and the level's
// traffic: the opponent drives its route, the traffic pushes down its lanes, and the player's
// car goes round its racing line on the race manager's pedal and steering. Printed per level:
// simulated seconds per wall-clock second of the race (steady state), one core; and the
// processor time the race took, which a machine busy with other work leaves about as it is.
//
//   gw_bench_racing [LEVEL...]   (default: every level of the scene)

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/Took.h"
#include "engine/assets/BuildList.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/physics/Rigidbody.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/services/ServicesSetup.h"
#include "game/racing/racinggamemanager.h"
#include "game/racing/traficcontroler.h"

namespace gw {
namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kCountDownFrames = 4 * 60;
constexpr int kRaceFrames = 60 * 60;  // 60 s
constexpr float kReach = 9.f;         // m: the next point of the line is taken this close
constexpr float kCruise = 24.f;       // m/s

int racingSceneIndex(const std::vector<SceneEntry>& scenes) {
    for (size_t i = 0; i < scenes.size(); ++i)
        if (scenes[i].name == "racing") return static_cast<int>(i);
    return -1;
}

// One race level: the scene loaded with the level chosen, past the count-down, racing.
class RaceRun {
public:
    RaceRun(Prefs& prefs, int level) {
        setUpServices(engine_, {});
        std::string error;
        engine_.setBuildList(loadBuildList(error));
        prefs.setInt("raceLevel", level);
        const int scene = racingSceneIndex(engine_.buildList());
        if (scene < 0 || !engine_.loadScene(scene)) {
            error_ = "racing scene: " + (scene < 0 ? error : engine_.lastSceneError());
            return;
        }
        for (int i = 0; i < kCountDownFrames; ++i) engine_.tick(kFrame);
        race_ = racinggamemanager::instance();
        if (!race_ || !race_->isTime) {
            error_ = "the race of level " + std::to_string(level) + " did not start";
            return;
        }
        levels_ = static_cast<int>(race_->levels.size());
        car_ = race_->playerCar();
        const std::string line = "/Levels/Level" + std::to_string(level) + "/RacingLine";
        if (GameObject* route = engine_.findByPath(line))
            for (Transform* w : route->transform().children()) line_.push_back(w->position());
        if (!car_ || line_.empty())
            error_ = "level " + std::to_string(level) + " has no car or line";
        traffic_ = static_cast<int>(engine_.findObjectsOfType<traficcontroler>().size());
    }

    // What `frames` frames of the race took.
    Took race(int frames) {
        return timeRun([&] {
            for (int i = 0; i < frames; ++i) {
                steer();
                engine_.tick(kFrame);
            }
        });
    }

    const std::string& error() const { return error_; }
    int levels() const { return levels_; }
    int traffic() const { return traffic_; }

private:
    // A plain pursuit of the racing line through the manager's inputs, as the pedals and the
    // steering buttons would set them.
    void steer() {
        const Transform& t = car_->transform();
        const Vec3 at = t.position();
        while (glm::length(Vec2(line_[next_].x - at.x, line_[next_].z - at.z)) < kReach)
            next_ = (next_ + 1) % line_.size();
        const Vec3 local = t.inverseTransformPoint(line_[next_]);
        const float off = std::atan2(local.x, local.z);
        race_->steerInputFunc(off > 0.05f ? 1 : off < -0.05f ? -1 : 0);
        const auto* body = car_->getComponent<Rigidbody>();
        const float speed = body ? glm::length(body->velocity()) : 0.f;
        race_->moveInputFunc(speed < kCruise ? 1 : 0);
    }

    Engine engine_;
    racinggamemanager* race_ = nullptr;
    GameObject* car_ = nullptr;
    std::vector<Vec3> line_;
    size_t next_ = 0;
    int levels_ = 0;
    int traffic_ = 0;
    std::string error_;
};

}  // namespace
}  // namespace gw

int main(int argc, char** argv) {
    gw::LogCapture quiet;
    gw::Prefs prefs = gw::Prefs::inMemory();
    gw::PlayerPrefs::use(&prefs);
    std::vector<int> levels;
    for (int i = 1; i < argc; ++i) levels.push_back(std::atoi(argv[i]));
    if (levels.empty()) {
        gw::RaceRun probe(prefs, 0);
        if (!probe.error().empty()) {
            std::fprintf(stderr, "gw_bench_racing: %s\n", probe.error().c_str());
            return 1;
        }
        for (int i = 0; i < probe.levels(); ++i) levels.push_back(i);
    }
    int status = 0;
    for (int level : levels) {
        gw::RaceRun run(prefs, level);
        if (!run.error().empty()) {
            std::fprintf(stderr, "gw_bench_racing: %s\n", run.error().c_str());
            status = 1;
            continue;
        }
        run.race(60);  // both cars under way
        const gw::Took took = run.race(gw::kRaceFrames);
        const double raced = gw::kRaceFrames * gw::kFrame;
        std::printf(
            "racing: level %d: %.0fx real time racing, both cars and %d traffic cars "
            "(60 s in %.1f ms; %.0fx on the processor's time, %.1f ms)\n",
            level, raced / took.wall, run.traffic(), took.wall * 1e3, raced / took.cpu,
            took.cpu * 1e3);
    }
    gw::PlayerPrefs::use(nullptr);
    return status;
}
