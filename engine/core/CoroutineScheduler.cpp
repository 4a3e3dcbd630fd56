/*
 * Holds sequences and timers as entries in one list and resumes them when their wait is over.
 * start and startTimer append an entry; run drives a sequence until it suspends on a real wait,
 * arm turns a timed wait into a deadline, and the two resume methods walk the list. Stopping just
 * marks an entry dead, and sweep erases it once no walk is in progress and the entry is not on the
 * call stack.
 */
#include "engine/core/CoroutineScheduler.h"

#include <algorithm>

namespace gw {

namespace {
// Frame times are sums of 1/60 s steps; a deadline met to within this counts as met.
constexpr double kTimeEpsilon = 1e-7;
}  // namespace

// One sequence or one timer, told apart by isTimer. Entries live behind unique_ptr, so a reference
// to one stays good when the list grows during a resume.
struct CoroutineScheduler::Entry {
    CoroutineId id = 0;
    const Component* owner = nullptr;
    bool dead = false;
    bool running = false;
    // Sequence: the root and the stack of sequences awaiting each other (root first).
    Coroutine root;
    // The last handle is the one to resume. These handles own nothing: root owns the first frame,
    // and a child's frame belongs to the Coroutine object its parent awaits.
    std::vector<std::coroutine_handle<Coroutine::promise_type>> stack;
    Wait wait;
    uint64_t armedFrame = 0;
    // Timer.
    std::function<void()> action;
    double nextRun = 0.0;
    double interval = 0.0;
    bool isTimer = false;
};

CoroutineScheduler::CoroutineScheduler() = default;
CoroutineScheduler::~CoroutineScheduler() = default;

CoroutineId CoroutineScheduler::start(Component* owner, Coroutine routine,
                                      const SchedulerClock& clock) {
    if (!routine.valid()) return 0;
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->stack.push_back(routine.handle());
    e->root = std::move(routine);
    const CoroutineId id = e->id;
    Entry& ref = *e;
    entries_.push_back(std::move(e));
    run(ref, clock);
    sweep();
    // The routine may have ended or stopped itself within run, and then there is nothing left to
    // stop.
    return isRunning(id) ? id : 0;
}

CoroutineId CoroutineScheduler::startTimer(Component* owner, std::function<void()> action,
                                           double delay, double interval,
                                           const SchedulerClock& clock) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->owner = owner;
    e->isTimer = true;
    e->action = std::move(action);
    e->nextRun = clock.gameTime + delay;
    e->interval = interval;
    e->armedFrame = clock.frame;
    CoroutineId id = e->id;
    entries_.push_back(std::move(e));
    return id;
}

void CoroutineScheduler::run(Entry& e, const SchedulerClock& clock) {
    e.running = true;
    while (!e.dead && !e.stack.empty()) {
        auto h = e.stack.back();
        h.resume();
        // The resumed code may have stopped this very entry; the running flag kept sweep from
        // freeing it in the meantime.
        if (e.dead) break;
        if (h.done()) {
            e.stack.pop_back();
            continue;  // the awaiting parent goes on at once
        }
        Wait& w = h.promise().wait;
        if (w.kind == Wait::Kind::Child) {
            e.stack.push_back(
                std::coroutine_handle<Coroutine::promise_type>::from_address(w.child.address()));
            continue;
        }
        e.wait = std::move(w);
        arm(e, clock);
        break;
    }
    e.running = false;
    if (e.stack.empty()) e.dead = true;
}

void CoroutineScheduler::arm(Entry& e, const SchedulerClock& clock) {
    e.armedFrame = clock.frame;
    // The length counts from the suspension: WaitForSeconds(2) reached at game time 5.0 gives
    // until = 7.0.
    if (e.wait.kind == Wait::Kind::GameSeconds) e.wait.until = clock.gameTime + e.wait.seconds;
    if (e.wait.kind == Wait::Kind::RealSeconds) e.wait.until = clock.realTime + e.wait.seconds;
}

void CoroutineScheduler::stop(CoroutineId id) {
    for (auto& e : entries_)
        if (e->id == id) e->dead = true;
    sweep();
}

void CoroutineScheduler::stopAll(const Component* owner) {
    for (auto& e : entries_)
        if (e->owner == owner) e->dead = true;
    sweep();
}

bool CoroutineScheduler::isRunning(CoroutineId id) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [id](const auto& e) { return e->id == id && !e->dead; });
}

size_t CoroutineScheduler::runningCount(const Component* owner) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [owner](const auto& e) {
        return e->owner == owner && !e->dead;
    }));
}

void CoroutineScheduler::resumeTimed(const SchedulerClock& clock) {
    depth_++;
    // Sequences started during this walk wait for the next frame: read the count once.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.running || e.armedFrame >= clock.frame) continue;
        if (e.isTimer) {
            if (clock.gameTime + kTimeEpsilon < e.nextRun) continue;
            // Steps from the planned time, before the action runs: with interval 1, a run planned
            // for 3.0 but made at 3.4 is next due at 4.0. A timer several intervals behind catches
            // up by one run per call.
            if (e.interval > 0.0)
                e.nextRun += e.interval;
            else
                e.dead = true;
            e.action();
            continue;
        }
        bool due = false;
        switch (e.wait.kind) {
            case Wait::Kind::NextFrame: due = true; break;
            case Wait::Kind::GameSeconds: due = clock.gameTime + kTimeEpsilon >= e.wait.until; break;
            case Wait::Kind::RealSeconds: due = clock.realTime + kTimeEpsilon >= e.wait.until; break;
            case Wait::Kind::Until: due = e.wait.condition && e.wait.condition(); break;
            case Wait::Kind::EndOfFrame:
            case Wait::Kind::Child: break;
        }
        // The condition itself may have stopped this entry, hence the second look at dead.
        if (due && !e.dead) run(e, clock);
    }
    depth_--;
    sweep();
}

void CoroutineScheduler::resumeEndOfFrame(const SchedulerClock& clock) {
    depth_++;
    // The count is fixed here too, so a sequence started during this walk that awaits the frame's
    // end waits for the next one.
    const size_t n = entries_.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = *entries_[i];
        if (e.dead || e.running || e.isTimer || e.wait.kind != Wait::Kind::EndOfFrame) continue;
        // Waiting for this frame's end from inside it resumes now; the armed frame is this one.
        if (e.armedFrame > clock.frame) continue;
        run(e, clock);
    }
    depth_--;
    sweep();
}

void CoroutineScheduler::sweep() {
    // The walks index entries_, so erasing during one would shift entries under it; the sweep
    // after the loop collects the dead.
    if (depth_ > 0) return;
    // A sequence that stopped itself may still be on the call stack; keep it until it returns.
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                  [](const auto& e) { return e->dead && !e->running; }),
                   entries_.end());
}

}  // namespace gw
