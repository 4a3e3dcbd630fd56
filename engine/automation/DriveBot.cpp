#include "engine/automation/DriveBot.h"

#include <algorithm>
#include <cmath>

#include "engine/automation/AutomationHost.h"
#include "engine/core/Transform.h"

namespace gw {

namespace {

// Pointer ids of the two thumbs, apart from the scenario's pointer 0 and the keys' own.
constexpr int kPedalPointer = 11;
constexpr int kSteerPointer = 12;

// Speed and turn rate are read over this much time: a frame may hold no physics step at all.
constexpr double kSampleWindow = 0.15;  // s
// A waypoint counts as reached this close, or closer than this many seconds at the speed.
constexpr float kArriveRadius = 3.f;  // m
constexpr float kArriveTime = 0.6f;   // s
// How far ahead on the line the bot aims: at least this, or this many seconds at the speed.
constexpr float kLookAhead = 4.f;       // m
constexpr float kLookAheadTime = 0.8f;  // s
// The steering is judged on where the heading will be this much later at the present turn
// rate, so a turn is let go before it overshoots.
constexpr float kSteerLead = 0.3f;  // s
// Steering is pressed beyond this heading error and held until the error is below the second.
constexpr float kSteerOn = 3.f;   // degrees
constexpr float kSteerOff = 1.f;  // degrees
// The slowest a corner is taken, and the deceleration the bot plans its braking with (less
// than any machine's brakes give, so it brakes early rather than late).
constexpr float kCrawlSpeed = 1.5f;    // m/s
constexpr float kBrakeDecel = 2.5f;    // m/s²
constexpr float kLateralAccel = 5.f;   // m/s², the most a corner may ask of the tyres
constexpr float kSpeedBand = 0.3f;     // m/s either side of the wanted speed
constexpr float kStopRadius = 2.f;     // m from the last waypoint
constexpr float kStoppedSpeed = 0.2f;  // m/s
// With no headway for this long the bot backs up for a while; after so many tries it fails.
constexpr double kStuckTime = 5.0;     // s
constexpr float kProgressStep = 0.5f;  // m of new ground that counts as headway
constexpr float kFacingStep = 5.f;     // degrees nearer facing the aim that count as headway
constexpr double kBackUpTime = 2.0;    // s
constexpr int kMaxBackUps = 3;

Vec2 flat(const Vec3& v) {
    return {v.x, v.z};
}

Vec2 direction(const Vec3& forward) {
    const Vec2 f = flat(forward);
    const float n = glm::length(f);
    return n > 1e-6f ? f / n : Vec2(0.f, 1.f);
}

// Heading in degrees from +Z, turning right (toward +X) counts up.
float headingOf(const Vec2& dir) {
    return std::atan2(dir.x, dir.y) * kRadToDeg;
}

// The signed angle from `from` to `to` in degrees, right positive.
float angleTo(const Vec2& from, const Vec2& to) {
    return deltaAngle(headingOf(from), headingOf(to));
}

// Centimetres are enough to say where a machine is.
double rounded(float x) {
    return std::round(static_cast<double>(x) * 100.0) / 100.0;
}

nlohmann::json vec(const Vec3& v) {
    return {rounded(v.x), rounded(v.y), rounded(v.z)};
}

}  // namespace

DriveBot::DriveBot(AutomationHost& host, GameObject& machine, std::vector<GameObject*> waypoints,
                   const Controls& controls)
    : host_(host),
      machine_(&machine),
      controls_(controls),
      pedalThumb_{kPedalPointer},
      steerThumb_{kSteerPointer} {
    for (GameObject* w : waypoints) waypointObjects_.emplace_back(w);
    points_.push_back(machine.transform().position());
    for (GameObject* w : waypoints) points_.push_back(w->transform().position());
    heading_ = headingOf(direction(machine.transform().forward()));
    topSpeed_ = 2.f * kCrawlSpeed;
}

DriveBot::~DriveBot() {
    releaseAll();
}

void DriveBot::releaseAll() {
    hold(pedalThumb_, -1);
    hold(steerThumb_, -1);
}

DriveBot::State DriveBot::giveUp(const std::string& why) {
    releaseAll();
    const size_t next = std::min(segment_ + 1, points_.size() - 1);
    failure_ = {{"seen", why},
                {"position", vec(position_)},
                {"speed", rounded(speed_)},
                {"waypoint", next - 1},
                {"next", vec(points_[next])}};
    return State::Failed;
}

bool DriveBot::hold(Thumb& thumb, int control) {
    if (thumb.pressed == control) return true;
    if (thumb.pressed >= 0) host_.pointerUp(thumb.pointer);
    thumb.pressed = -1;
    if (control < 0) return true;
    GameObject& target = *controls_[static_cast<size_t>(control)];
    Vec2 centre;
    std::string instead;
    if (std::string e = host_.elementCentre(target, centre); !e.empty()) {
        error_ = e;
        return false;
    }
    if (!host_.reaches(target, instead)) {
        error_ = "the pointer at the centre of " + target.path() + " reaches " + instead;
        return false;
    }
    if (std::string e = host_.pointerDown(thumb.pointer, centre); !e.empty()) {
        error_ = e;
        return false;
    }
    thumb.pressed = control;
    return true;
}

bool DriveBot::observe() {
    if (!machine_) return false;
    for (size_t i = 0; i < waypointObjects_.size(); ++i)
        if (waypointObjects_[i]) points_[i + 1] = waypointObjects_[i]->transform().position();
    time_ += host_.frameTime();
    const Transform& t = machine_->transform();
    position_ = t.position();
    const Vec2 forward = direction(t.forward());
    heading_ += deltaAngle(heading_, headingOf(forward));
    history_.push_back({time_, position_, heading_});
    while (history_.size() > 2 && time_ - history_[1].time >= kSampleWindow) history_.pop_front();
    const Sample& old = history_.front();
    const double span = time_ - old.time;
    if (span > 0.0) {
        speed_ = glm::dot(flat(position_ - old.position), forward) / static_cast<float>(span);
        yawRate_ = (heading_ - old.heading) / static_cast<float>(span);
    }
    topSpeed_ = std::max(topSpeed_, speed_);
    return true;
}

void DriveBot::advanceAlongRoute() {
    while (true) {
        const Vec2 a = flat(points_[segment_]);
        const Vec2 b = flat(points_[segment_ + 1]);
        const float length = glm::length(b - a);
        const Vec2 dir = length > 1e-3f ? (b - a) / length : Vec2(0.f);
        const Vec2 p = flat(position_);
        along_ = glm::dot(p - a, dir);
        lateral_ = std::fabs(dir.x * (p - a).y - dir.y * (p - a).x);
        if (segment_ + 2 >= points_.size()) return;  // the last one is for stopping at
        const float reach = std::max(kArriveRadius, std::fabs(speed_) * kArriveTime);
        const bool passed = along_ >= length && lateral_ < 2.f * reach;
        if (length > 1e-3f && !passed && glm::length(b - p) >= reach) return;
        ++segment_;
    }
}

float DriveBot::routeDistance() const {
    float d = 0.f;
    for (size_t i = 0; i < segment_; ++i) d += glm::length(flat(points_[i + 1] - points_[i]));
    const float length = glm::length(flat(points_[segment_ + 1] - points_[segment_]));
    return d + std::clamp(along_, 0.f, length);
}

Vec3 DriveBot::aimPoint(float lookAhead) const {
    float left = lookAhead;
    float from = std::max(along_, 0.f);
    for (size_t i = segment_; i + 1 < points_.size(); ++i) {
        const Vec3 a = points_[i], b = points_[i + 1];
        const float length = glm::length(flat(b - a));
        if (from + left <= length && length > 1e-3f) return a + (b - a) * ((from + left) / length);
        left -= std::max(length - from, 0.f);
        from = 0.f;
    }
    return points_.back();
}

// How fast the corner at points_[corner] can be taken: slower the sharper it turns and the
// tighter the curve its two legs leave room for.
float DriveBot::cornerSpeed(size_t corner) const {
    const Vec2 in = flat(points_[corner] - points_[corner - 1]);
    const Vec2 out = flat(points_[corner + 1] - points_[corner]);
    if (glm::length(in) < 1e-3f || glm::length(out) < 1e-3f) return topSpeed_;
    const float turn = std::fabs(angleTo(in, out));
    if (turn < 5.f) return topSpeed_;
    const float room = 0.5f * std::min(glm::length(in), glm::length(out));
    const float radius = room / std::tan(0.5f * turn * kDegToRad);
    const float bySharpness = topSpeed_ * std::clamp(1.f - turn / 120.f, 0.25f, 1.f);
    return std::max(kCrawlSpeed, std::min(bySharpness, std::sqrt(kLateralAccel * radius)));
}

float DriveBot::targetSpeed() const {
    // Whatever comes, it must be possible to slow to it by braking from here.
    auto reachable = [](float speedThere, float distance) {
        return std::sqrt(speedThere * speedThere + 2.f * kBrakeDecel * std::max(distance, 0.f));
    };
    const float done = routeDistance();
    float ahead = 0.f;
    for (size_t i = 0; i < segment_; ++i) ahead += glm::length(flat(points_[i + 1] - points_[i]));
    float wanted = 1e9f;
    for (size_t c = segment_ + 1; c < points_.size(); ++c) {
        ahead += glm::length(flat(points_[c] - points_[c - 1]));
        const float distance = ahead - done;
        if (c + 1 == points_.size())
            wanted = std::min(wanted, reachable(0.f, distance - 0.5f * kStopRadius));
        else
            wanted = std::min(wanted, reachable(cornerSpeed(c), distance - kArriveRadius));
    }
    return wanted;
}

void DriveBot::steer(float error) {
    const float expected = error - yawRate_ * kSteerLead;
    int want = -1;
    if (steerThumb_.pressed == Right && expected > kSteerOff) want = Right;
    if (steerThumb_.pressed == Left && expected < -kSteerOff) want = Left;
    if (expected > kSteerOn) want = Right;
    if (expected < -kSteerOn) want = Left;
    hold(steerThumb_, want);
}

void DriveBot::pedal(float wanted) {
    int want = pedalThumb_.pressed == Forward ? Forward : -1;
    if (speed_ < wanted - kSpeedBand) want = Forward;
    if (speed_ > wanted) want = -1;
    if (speed_ > wanted + 2.f * kSpeedBand) want = Brake;
    hold(pedalThumb_, want);
}

// Far off the heading it wants, the machine slows to turn where it stands.
float DriveBot::turningSpeed(float headingError) const {
    const float off = std::fabs(headingError);
    if (off <= 30.f) return 1e9f;
    return std::max(kCrawlSpeed, topSpeed_ * (1.f - (off - 30.f) / 90.f));
}

// Reverses with the steering the other way, which swings the nose toward the aim.
void DriveBot::backUp(float error) {
    hold(pedalThumb_, Reverse);
    hold(steerThumb_, error > 0.f ? Left : Right);
}

// Headway is new ground along the route, getting nearer the next waypoint than ever, or
// turning to face it better than ever (a machine turning round makes no ground for a while).
bool DriveBot::checkProgress(float headingError) {
    const float progress = routeDistance();
    const float distance = glm::length(flat(points_[segment_ + 1] - position_));
    const float facing = std::fabs(headingError);
    if (segment_ != best_.segment) best_ = {best_.progress, 1e9f, 1e9f, segment_};
    if (progress > best_.progress + kProgressStep || distance < best_.distance - kProgressStep ||
        facing < best_.facing - kFacingStep) {
        best_ = {std::max(progress, best_.progress), std::min(distance, best_.distance),
                 std::min(facing, best_.facing), segment_};
        lastProgressTime_ = time_;
        backUps_ = 0;
    }
    if (time_ - lastProgressTime_ < kStuckTime) return true;
    if (backUps_ >= kMaxBackUps) return false;
    ++backUps_;
    backingUntil_ = time_ + kBackUpTime;
    lastProgressTime_ = time_ + kBackUpTime;
    return true;
}

DriveBot::State DriveBot::stopAtTheEnd() {
    stopping_ = true;
    hold(steerThumb_, -1);
    if (std::fabs(speed_) > kStoppedSpeed) {
        hold(pedalThumb_, Brake);
        return error_.empty() ? State::Driving : giveUp(error_);
    }
    releaseAll();
    return State::Arrived;
}

DriveBot::State DriveBot::update() {
    if (!observe()) return giveUp("the machine is gone");
    for (size_t i = 0; i < waypointObjects_.size(); ++i)
        if (!waypointObjects_[i]) return giveUp("waypoint " + std::to_string(i) + " is gone");
    if (!stopping_) advanceAlongRoute();
    const Vec3 last = points_.back();
    const float toEnd = glm::length(flat(last - position_));
    const bool onLast = segment_ + 2 == points_.size();
    const float lastLength = glm::length(flat(last - points_[segment_]));
    if (stopping_ ||
        (onLast && (toEnd < kStopRadius || (along_ >= lastLength && lateral_ < kArriveRadius))))
        return stopAtTheEnd();
    const float look = std::max(kLookAhead, std::fabs(speed_) * kLookAheadTime);
    const float error =
        angleTo(direction(machine_->transform().forward()), flat(aimPoint(look) - position_));
    if (time_ >= backingUntil_ && !checkProgress(error))
        return giveUp("no headway for " + std::to_string(int(kStuckTime)) + " s after " +
                      std::to_string(kMaxBackUps) + " tries backing up");
    if (time_ < backingUntil_) {
        backUp(error);
    } else {
        steer(error);
        pedal(std::min(targetSpeed(), turningSpeed(error)));
    }
    return error_.empty() ? State::Driving : giveUp(error_);
}

}  // namespace gw
