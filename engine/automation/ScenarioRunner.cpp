/*
 * Carries out a parsed scenario against a host, one command after another, and writes results and
 * failures as JSON, one object a line. A failed command sets a flag and the run goes on, so one
 * run can report several failures and still end with exit code 1. Waiting, dragging and driving
 * move time forward by stepping the host a frame at a time, with seconds rounded to whole frames.
 * Conditions are evaluated into whether they held and what was seen, and the second part goes into
 * the report. Commands are taken to have passed the parser's checks, so words are converted to
 * numbers here without testing them.
 */
#include "engine/automation/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/automation/DriveBot.h"
#include "engine/automation/FieldJson.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/UiInput.h"

namespace gw {

namespace {

using nlohmann::json;

// How fast a finger moves across the screen in a drag with no time given, in pixels a second.
constexpr double kFingerSpeed = 1200.0;

// == on numbers holds to within this, so 0.1 + 0.2 == 0.3 reads as a person expects.
constexpr double kEqualTolerance = 1e-4;

// <= and >= are widened by the tolerance so they agree with ==, while < and > are exact. With a =
// 0.30005 and b = 0.3, both "==" and ">" hold. The last line serves ">=", the one operator not
// tested above it.
bool compareNumbers(double a, const std::string& op, double b) {
    if (op == "==") return std::fabs(a - b) <= kEqualTolerance;
    if (op == "!=") return std::fabs(a - b) > kEqualTolerance;
    if (op == "<") return a < b;
    if (op == "<=") return a <= b + kEqualTolerance;
    if (op == ">") return a > b;
    return a >= b - kEqualTolerance;
}

// Compares a JSON value with a value written in the scenario.
bool compare(const json& actual, const std::string& op, const std::string& written, bool quoted) {
    // Numbers are compared as numbers only when the script's value is unquoted; a quoted one goes
    // on to the text comparison below.
    if (actual.is_number() && !quoted) {
        char* end = nullptr;
        const double b = std::strtod(written.c_str(), &end);
        // A value that is not a number can't equal one, so just != holds; the order operators fail
        // too.
        if (end != written.c_str() + written.size()) return op == "!=";
        return compareNumbers(actual.get<double>(), op, b);
    }
    // Anything else is compared as text: strings without their JSON quotes, booleans as true or
    // false, arrays and objects as compact JSON. The order operators don't hold on text and reach
    // the final false.
    std::string text;
    if (actual.is_string())
        text = actual.get<std::string>();
    else if (actual.is_null())
        text = "null";
    else
        text = actual.dump();
    if (op == "==") return text == written;
    if (op == "!=") return text != written;
    if (op == "contains") return text.find(written) != std::string::npos;
    return false;
}

}  // namespace

// The sink captures `this` and appends to `logLines_`, which the log conditions search. It must be
// removed before the runner goes away, or the log would call into a destroyed object; the
// destructor does that.
ScenarioRunner::ScenarioRunner(AutomationHost& host, std::FILE* out) : host_(host), out_(out) {
    sink_ = Log::addSink([this](const LogLine& l) { logLines_.push_back(l.text); });
}

ScenarioRunner::~ScenarioRunner() {
    Log::removeSink(sink_);
}

// Does not stop at a failure and does not clear `failed_`, so a second call on the same runner
// still returns 1 after an earlier failure.
int ScenarioRunner::run(const Scenario& scenario) {
    for (const Command& cmd : scenario.commands) execute(cmd);
    return failed_ ? 1 : 0;
}

void ScenarioRunner::print(const json& j) {
    std::fputs((j.dump() + "\n").c_str(), out_);
    // Flushed after each line so that a program reading the output sees a result as soon as it
    // exists, and lines already printed survive a crash.
    std::fflush(out_);
}

void ScenarioRunner::fail(const Command& cmd, const json& details) {
    failed_ = true;
    json j = {{"line", cmd.line}, {"failed", cmd.text}};
    // Details are merged into the top level of the report, so a key named "line" or "failed" there
    // would replace the command's own.
    for (auto it = details.begin(); it != details.end(); ++it) j[it.key()] = it.value();
    print(j);
}

void ScenarioRunner::frames(int64_t n) {
    for (int64_t i = 0; i < n; ++i) host_.step();
}

// Reports the failure itself when nothing is at the path. Callers just stop on null; failing again
// would print the same problem twice.
GameObject* ScenarioRunner::object(const Command& cmd, const std::string& path) {
    GameObject* o = host_.engine().findByPath(path);
    if (!o) fail(cmd, {{"seen", "no object at " + path}});
    return o;
}

// Serves tap, press and release through its two flags and returns "" or the reason it could not
// act. A full tap takes two frames, one after the press and one after the release.
std::string ScenarioRunner::tapThrough(GameObject& target, bool down, bool up) {
    Vec2 centre;
    if (std::string e = host_.elementCentre(target, centre); !e.empty()) return e;
    // Checked before any input is sent, so a covered element is reported with the name of what
    // covers it and the press does not land on something else.
    if (std::string instead; !host_.reaches(target, instead))
        return "the pointer at the centre of " + target.path() + " reaches " + instead;
    if (down) {
        if (std::string e = host_.pointerDown(0, centre); !e.empty()) return e;
        // The step lets the game see the pointer down for a frame before it goes up.
        host_.step();
    }
    if (up) {
        if (std::string e = host_.pointerUp(0); !e.empty()) return e;
        host_.step();
    }
    return "";
}

void ScenarioRunner::drag(const Command& cmd) {
    GameObject* from = object(cmd, cmd.paths[0]);
    // The second path is looked up only if the first was found, so a drag reports one missing
    // object at a time and a null `to` covers both cases.
    GameObject* to = from ? object(cmd, cmd.paths[1]) : nullptr;
    if (!to) return;
    Vec2 start, end;
    std::string error = host_.screenPointOf(*from, start);
    if (error.empty()) error = host_.screenPointOf(*to, end);
    if (!error.empty()) return fail(cmd, {{"seen", error}});
    // With no time given, the length follows from the distance: 600 pixels at 1200 a second take
    // 0.5 s, which is 30 steps at a frame time of 1/60 s.
    const double seconds =
        cmd.seconds > 0.0 ? cmd.seconds : glm::length(end - start) / kFingerSpeed;
    // At least one step, because a drag between equal points lasts 0 s and `t` below would divide
    // by zero.
    const int64_t steps = std::max<int64_t>(1, std::llround(seconds / host_.frameTime()));
    if (error = host_.pointerDown(0, start); !error.empty()) return fail(cmd, {{"seen", error}});
    host_.step();
    // Starts at 1 since the press already happened at `start`. On the last step `t` is exactly 1,
    // so the pointer is at `end` for a frame before it is lifted.
    for (int64_t i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        if (error = host_.pointerMove(0, glm::mix(start, end, t)); !error.empty())
            return fail(cmd, {{"seen", error}});
        host_.step();
    }
    check(cmd, host_.pointerUp(0));
    host_.step();
}

// The controls a drive presses: those `with` names, else the first active objects named
// forwardBtn, reverseBtn, leftBtn, rightBtn and brakeBtn.
bool ScenarioRunner::driveControls(const Command& cmd, DriveBot::Controls& controls) {
    // The order must match the order of `with` in the script (forward, reverse, left, right,
    // brake), because both fill `controls` by index.
    static const char* const kDefaultNames[DriveBot::kControlCount] = {
        "forwardBtn", "reverseBtn", "leftBtn", "rightBtn", "brakeBtn"};
    for (size_t i = 0; i < controls.size(); ++i) {
        if (!cmd.controls.empty()) {
            controls[i] = object(cmd, cmd.controls[i]);
        } else {
            // Unlike object(), this lookup by name reports nothing, so the failure is written
            // here. In either case the first control not found ends the search.
            controls[i] = host_.engine().find(kDefaultNames[i]);
            if (!controls[i])
                fail(cmd, {{"seen", std::string("no active control named ") + kDefaultNames[i]}});
        }
        if (!controls[i]) return false;
    }
    return true;
}

// Leaves out the waypoints before the one nearest the machine, and that one too when the
// machine is already past it (the way on from it leads back toward the machine): a car put back
// on a lap, or one driving on after a pause, joins its route where it is.
void ScenarioRunner::joinMidway(const GameObject& machine, std::vector<GameObject*>& waypoints) {
    // `waypoints` must not be empty; drive() checks that before calling.
    const Vec3 at = machine.transform().position();
    // Distances ignore height, so a waypoint above or below the road is judged by its place on the
    // ground alone.
    auto flat = [](const Vec3& v) { return Vec2(v.x, v.z); };
    size_t nearest = 0;
    // The strict comparison keeps the earlier of two waypoints at equal distance.
    for (size_t i = 1; i < waypoints.size(); ++i)
        if (glm::distance(flat(waypoints[i]->transform().position()), flat(at)) <
            glm::distance(flat(waypoints[nearest]->transform().position()), flat(at)))
            nearest = i;
    // The last waypoint has no way on from it and is not skipped, so at least one is left to drive
    // to.
    if (nearest + 1 < waypoints.size()) {
        const Vec2 here = flat(waypoints[nearest]->transform().position());
        const Vec2 next = flat(waypoints[nearest + 1]->transform().position());
        // A negative product means the way on points back toward the machine. With waypoints at x
        // = 0, 10 and 20 and the machine at 12, the nearest is 10 and the product is 10 * -2 =
        // -20, so the drive starts at 20. With the machine at 8 it is 10 * 2 = 20 and the drive
        // starts at 10.
        if (glm::dot(next - here, here - flat(at)) < 0.f) ++nearest;
    }
    waypoints.erase(waypoints.begin(), waypoints.begin() + static_cast<long>(nearest));
}

void ScenarioRunner::drive(const Command& cmd) {
    GameObject* machine = object(cmd, cmd.paths[0]);
    GameObject* route = machine ? object(cmd, cmd.paths[1]) : nullptr;
    DriveBot::Controls controls{};
    // Whatever was missing has been reported by now, so the drive ends without another failure.
    if (!route || !driveControls(cmd, controls)) return;
    std::vector<GameObject*> waypoints;
    // `along` drives to the route's children in their order, while `to` makes the object itself
    // the only waypoint.
    if (cmd.along)
        for (Transform* child : route->transform().children())
            waypoints.push_back(&child->gameObject());
    else
        waypoints.push_back(route);
    if (waypoints.empty()) return fail(cmd, {{"seen", cmd.paths[1] + " has no waypoints"}});
    if (cmd.fromNearest) joinMidway(*machine, waypoints);
    DriveBot bot(host_, *machine, waypoints, controls);
    const int64_t limit = std::llround(cmd.within / host_.frameTime());
    // The condition is tested first, so one that already holds ends the drive before any control
    // is pressed, and one that comes true on the last frame still counts. The limit is tested
    // next, then the bot acts, and the step lets the game take its input.
    for (int64_t frame = 0;; ++frame) {
        if (cmd.hasCondition && evaluate(cmd.condition).held) return;
        if (frame >= limit) {
            // The bot is told to give up before failure() is read, so that the report is made with
            // this reason.
            bot.giveUp("not done within the time");
            json details = bot.failure();
            details["within"] = cmd.within;
            if (cmd.hasCondition) details["seen"] = evaluate(cmd.condition).seen;
            return fail(cmd, details);
        }
        const DriveBot::State state = bot.update();
        if (state == DriveBot::State::Failed) return fail(cmd, bot.failure());
        // With a condition, reaching the last waypoint does not end the drive: it goes on until
        // the condition holds, the bot fails or the time runs out.
        if (state == DriveBot::State::Arrived && !cmd.hasCondition) return;
        host_.step();
    }
}

void ScenarioRunner::check(const Command& cmd, const std::string& error) {
    if (!error.empty()) fail(cmd, {{"seen", error}});
}

void ScenarioRunner::execute(const Command& cmd) {
    using K = Command::Kind;
    const auto& a = cmd.args;
    auto number = [&](size_t i) { return std::strtod(a[i].c_str(), nullptr); };
    auto check = [&](const std::string& error) { this->check(cmd, error); };
    switch (cmd.kind) {
        case K::Frames:
            frames(std::strtoll(a[0].c_str(), nullptr, 10));
            break;
        case K::Wait:
            // Rounds to the nearest frame. At 1/60 s a frame, 0.5 s is 30 frames, and 0.005 s is
            // 0.3 of a frame and so waits for none.
            frames(std::llround(number(0) / host_.frameTime()));
            break;
        case K::Until: {
            const int64_t limit = std::llround(cmd.within / host_.frameTime());
            // Evaluated once before the first step and again after each, so a condition that
            // already holds costs no frame, and the value reported on failure is the one after the
            // last step.
            Seen s = evaluate(cmd.condition);
            for (int64_t i = 0; i < limit && !s.held; ++i) {
                host_.step();
                s = evaluate(cmd.condition);
            }
            if (!s.held) fail(cmd, {{"seen", s.seen}, {"within", cmd.within}});
            break;
        }
        case K::Boot:
            check(host_.boot());
            break;
        case K::Relaunch:
            // The log of a new launch starts empty, as a new process's would.
            logLines_.clear();
            // Comes after the clear, so lines logged during the relaunch itself are kept for later
            // log conditions.
            check(host_.relaunch());
            break;
        case K::Scene:
            check(host_.loadScene(std::atoi(a[0].c_str())));
            break;
        case K::Tap:
        case K::Press:
        case K::Release:
            // Tap passes down and up, press only down, and release only up. A release also needs
            // the pointer to reach the target.
            if (GameObject* o = object(cmd, a[0]))
                check(tapThrough(*o, cmd.kind != K::Release, cmd.kind != K::Press));
            break;
        case K::Slide:
            if (GameObject* o = object(cmd, a[0]))
                check(host_.slide(*o, static_cast<float>(number(1))));
            break;
        case K::PointerDown:
        case K::PointerMove: {
            // For "at PATH" these two words are not coordinates; the value made here is only a
            // start, and the object's screen point takes its place below.
            Vec2 at(number(1), number(2));
            if (!cmd.paths.empty()) {
                GameObject* o = object(cmd, cmd.paths[0]);
                if (!o) break;
                if (std::string e = host_.screenPointOf(*o, at); !e.empty()) {
                    fail(cmd, {{"seen", e}});
                    break;
                }
            }
            check(cmd.kind == K::PointerDown ? host_.pointerDown(0, at) : host_.pointerMove(0, at));
            break;
        }
        case K::PointerUp:
            check(host_.pointerUp(0));
            break;
        case K::Drag:
            drag(cmd);
            break;
        case K::Drive:
            drive(cmd);
            break;
        case K::Key:
            check(host_.key(a[0], a[1] == "down"));
            break;
        case K::Pad:
            check(host_.key("pad " + a[0], a[1] == "down"));
            break;
        case K::Get: {
            GameObject* o = object(cmd, a[0]);
            if (!o) break;
            // With a path alone the whole object is described; a second word narrows the result to
            // one member, whose failure to read counts as a failed command.
            if (a.size() == 1) {
                print({{"line", cmd.line}, {"get", a[0]}, {"value", describeObject(*o)}});
                break;
            }
            json v;
            std::string error;
            if (!readMember(*o, a[1], v, error))
                fail(cmd, {{"seen", error}});
            else
                print({{"line", cmd.line}, {"get", a[0] + " " + a[1]}, {"value", v}});
            break;
        }
        case K::Expect: {
            const Seen s = evaluate(cmd.condition);
            if (!s.held) fail(cmd, {{"seen", s.seen}});
            break;
        }
        case K::PrefSet:
            // The parser lets through just these three type names, so exactly one of the three
            // lines acts.
            if (a[2] == "int") PlayerPrefs::SetInt(a[1], std::atoi(a[3].c_str()));
            if (a[2] == "float") PlayerPrefs::SetFloat(a[1], static_cast<float>(number(3)));
            if (a[2] == "string") PlayerPrefs::SetString(a[1], a[3]);
            break;
        case K::Place:
            if (GameObject* o = object(cmd, a[0])) {
                o->transform().setPosition(Vec3(number(1), number(2), number(3)));
                // The optional fifth word is a turn about the vertical axis, and giving it sets
                // the other two angles to 0. Without it the object keeps its rotation.
                if (a.size() == 5) o->transform().setEulerAngles(Vec3(0.f, number(4), 0.f));
            }
            break;
        case K::Ads:
            // Settings are applied one by one: a refused one is reported and the ones after it are
            // still tried.
            for (const std::string& kv : a) check(host_.configureAds(kv));
            break;
        case K::Seed:
            Random::seed(std::strtoull(a[0].c_str(), nullptr, 10));
            break;
        case K::Screenshot:
            check(host_.screenshot(a[0]));
            break;
    }
}

ScenarioRunner::Seen ScenarioRunner::evaluate(const Condition& c) {
    Seen s = evaluatePlain(c);
    // Only the verdict is flipped. `seen` stays the real value, so a failed "not active /A"
    // reports "active".
    if (c.negated) s.held = !s.held;
    return s;
}

// The loads of one format (or any): how many, or whether each carried the extra as asked (and
// there was at least one). What is seen lists each load's value of the extra.
ScenarioRunner::Seen ScenarioRunner::adRequests(const Condition& c) {
    int count = 0;
    bool every = true;
    json values = json::array();
    for (const AdRequestSeen& r : host_.adRequests()) {
        if (c.path != "any" && r.format != c.path) continue;
        ++count;
        // A plain count needs no look at the extras; what follows is for AdExtra.
        if (c.kind != Condition::Kind::AdExtra) continue;
        const auto it = r.extras.find(c.member);
        // A load without the extra gives null, which compare() turns into the text "null". So !=
        // "gold" holds for that load and == "gold" does not.
        const json v = it == r.extras.end() ? json(nullptr) : json(it->second);
        values.push_back(v);
        every = every && compare(v, c.op, c.value, c.valueIsString);
    }
    if (c.kind == Condition::Kind::AdRequests) return {compare(count, c.op, c.value, false), count};
    return {count > 0 && every, values};
}

ScenarioRunner::Seen ScenarioRunner::evaluatePlain(const Condition& c) {
    using K = Condition::Kind;
    Engine& engine = host_.engine();
    switch (c.kind) {
        case K::Active:
        case K::Inactive:
        case K::Exists:
        case K::Missing: {
            GameObject* o = engine.findByPath(c.path);
            // `inactive` needs an object that exists, so it and `missing` never hold together.
            // "not active", by contrast, holds for both.
            const char* state = !o ? "missing" : o->activeInHierarchy() ? "active" : "inactive";
            bool held = false;
            if (c.kind == K::Active) held = o && o->activeInHierarchy();
            if (c.kind == K::Inactive) held = o && !o->activeInHierarchy();
            if (c.kind == K::Exists) held = o != nullptr;
            if (c.kind == K::Missing) held = o == nullptr;
            return {held, state};
        }
        case K::Tappable: {
            GameObject* o = engine.findByPath(c.path);
            if (!o) return {false, "missing"};
            Vec2 centre;
            // Uses the same two tests as tapThrough, a centre and a clear way to it, so the
            // condition answers whether a tap now would be let through.
            if (std::string e = host_.elementCentre(*o, centre); !e.empty()) return {false, e};
            std::string instead;
            if (host_.reaches(*o, instead)) return {true, "reaches " + c.path};
            return {false, "reaches " + instead};
        }
        case K::Focused: {
            const GameObject* focused = engine.system<UiInput>().focused();
            // The first test matters when nothing has focus and the path leads nowhere: both
            // pointers would be null and compare as equal.
            return {focused && focused == engine.findByPath(c.path),
                    focused ? json(focused->path()) : json(nullptr)};
        }
        case K::Text:
        case K::Field: {
            GameObject* o = engine.findByPath(c.path);
            if (!o) return {false, "no object at " + c.path};
            json v;
            std::string error;
            // `text` is a short form of the field condition that reads the member "Text.text",
            // which lets both share the code below.
            const std::string member = c.kind == K::Text ? "Text.text" : c.member;
            if (!readMember(*o, member, v, error)) return {false, error};
            return {compare(v, c.op, c.value, c.valueIsString || c.kind == K::Text), v};
        }
        case K::Scene: {
            // -1 stands for no active scene, so "scene >= 0" asks whether there is one.
            const int index = engine.activeScene() ? engine.activeScene()->buildIndex : -1;
            return {compare(index, c.op, c.value, false), index};
        }
        case K::TimeScale:
            return {compare(engine.time().timeScale, c.op, c.value, false),
                    engine.time().timeScale};
        case K::Pref: {
            json v;
            // The type comes from the script, not from the store, and decides which getter is
            // called. The parser allows only these three names, so `v` is always filled.
            if (c.member == "int") v = PlayerPrefs::GetInt(c.path);
            if (c.member == "float") v = PlayerPrefs::GetFloat(c.path);
            if (c.member == "string") v = PlayerPrefs::GetString(c.path);
            return {compare(v, c.op, c.value, c.valueIsString || c.member == "string"), v};
        }
        case K::PrefMissing: {
            const bool saved = PlayerPrefs::HasKey(c.path);
            return {!saved, saved ? "saved" : "missing"};
        }
        case K::AdRequests:
        case K::AdExtra:
            return adRequests(c);
        case K::Event: {
            const bool sent = host_.eventCount(c.path) > 0;
            return {sent, sent ? "sent" : "not sent"};
        }
        case K::Events: {
            const int n = host_.eventCount(c.path);
            return {compare(n, c.op, c.value, false), n};
        }
        case K::Logs: {
            int n = 0;
            // Each matching line adds 1, however many times the text occurs in it. Lines count
            // from the runner's creation or the last relaunch.
            for (const std::string& line : logLines_) n += line.find(c.path) != std::string::npos;
            return {compare(n, c.op, c.value, false), n};
        }
        case K::Log: {
            // Reports the whole first line that matches, so a failed "not log" shows which line
            // broke it.
            for (const std::string& line : logLines_)
                if (line.find(c.path) != std::string::npos) return {true, line};
            return {false, "no log line contains it"};
        }
    }
    return {false, nullptr};
}

}  // namespace gw
