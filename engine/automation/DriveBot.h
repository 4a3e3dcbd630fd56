#pragma once

#include <array>
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace gw {

class AutomationHost;

// A player's thumbs on a machine's on-screen controls: one on the pedals (forward, reverse,
// brake), one on the steering (left, right). The bot watches where the machine goes and how
// fast, and presses and releases controls through the host's pointers as a finger would; it
// never writes a field or moves a body.
//
// It follows a polyline from where the machine stands through the waypoints, aiming at a point
// a little ahead on the line (further at speed), slows for sharp corners in time to take them,
// and brakes to a stop at the last waypoint. When the machine makes no headway it backs up
// with the steering the other way and tries again; after a few tries it gives up and says
// where the machine is and where it was going.
class DriveBot {
public:
    enum Control { Forward, Reverse, Left, Right, Brake, kControlCount };
    using Controls = std::array<GameObject*, kControlCount>;
    enum class State { Driving, Arrived, Failed };

    DriveBot(AutomationHost& host, GameObject& machine, std::vector<GameObject*> waypoints,
             const Controls& controls);
    ~DriveBot();
    DriveBot(const DriveBot&) = delete;
    DriveBot& operator=(const DriveBot&) = delete;

    // Looks at what the last frame did and sets the controls for the next one.
    State update();
    // Lifts both thumbs.
    void releaseAll();
    // Lifts both thumbs and says why, where the machine is and where it was going.
    State giveUp(const std::string& why);
    // What went wrong, with the machine's position and the waypoint it was heading for.
    const nlohmann::json& failure() const { return failure_; }

private:
    struct Sample {
        double time;
        Vec3 position;
        float heading;  // degrees, turning right counts up, not wrapped
    };
    struct Thumb {
        int pointer;
        int pressed = -1;  // the Control held, -1 for none
    };

    bool observe();
    void advanceAlongRoute();
    Vec3 aimPoint(float lookAhead) const;
    float targetSpeed() const;
    float cornerSpeed(size_t corner) const;
    void steer(float error);
    void pedal(float wanted);
    float turningSpeed(float headingError) const;
    void backUp(float headingError);
    bool checkProgress(float headingError);
    State stopAtTheEnd();
    bool hold(Thumb& thumb, int control);
    float routeDistance() const;

    AutomationHost& host_;
    Ref<GameObject> machine_;
    std::vector<Ref<GameObject>> waypointObjects_;
    std::vector<Vec3> points_;  // where the machine started, then each waypoint
    Controls controls_;
    Thumb pedalThumb_;
    Thumb steerThumb_;
    std::deque<Sample> history_;
    double time_ = 0.0;
    float heading_ = 0.f;
    Vec3 position_{0.f};
    float speed_ = 0.f;    // m/s along the machine's forward
    float yawRate_ = 0.f;  // degrees a second
    float topSpeed_ = 0.f;
    size_t segment_ = 0;   // from points_[segment_] to points_[segment_ + 1]
    float along_ = 0.f;    // metres along the current segment
    float lateral_ = 0.f;  // metres off its line
    struct Best {
        float progress = 0.f;   // m along the route
        float distance = 1e9f;  // m to the next waypoint
        float facing = 1e9f;    // degrees off the aim
        size_t segment = 0;
    } best_;
    double lastProgressTime_ = 0.0;
    double backingUntil_ = -1.0;
    int backUps_ = 0;
    bool stopping_ = false;
    nlohmann::json failure_;
    std::string error_;
};

}  // namespace gw
