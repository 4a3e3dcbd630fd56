#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"

namespace gw {

class Component;

// Identifies one running sequence or timer; 0 means none.
using CoroutineId = uint64_t;

// Clocks the scheduler reads; kept apart so the scheduler can be driven in isolation.
struct SchedulerClock {
    double gameTime = 0.0;
    double realTime = 0.0;
    uint64_t frame = 0;
};

// Runs the timed sequences and repeating timers of every component. Sequences resume in the
// frame's sequence step (time waits, next-frame waits, conditions) or at its end (end-of-frame
// waits). A sequence never resumes in the frame it suspended in, except for end-of-frame waits.
class CoroutineScheduler {
public:
    CoroutineScheduler();
    ~CoroutineScheduler();
    CoroutineScheduler(const CoroutineScheduler&) = delete;
    CoroutineScheduler& operator=(const CoroutineScheduler&) = delete;

    // Starts `routine` for `owner` and runs it up to its first wait, at once.
    CoroutineId start(Component* owner, Coroutine routine, const SchedulerClock& clock);
    // Calls `action` after `delay` seconds of game time, then every `interval` seconds when
    // interval > 0 (on a fixed schedule: late frames do not push later runs back).
    CoroutineId startTimer(Component* owner, std::function<void()> action, double delay,
                           double interval, const SchedulerClock& clock);

    void stop(CoroutineId id);
    void stopAll(const Component* owner);
    bool isRunning(CoroutineId id) const;
    size_t runningCount(const Component* owner) const;

    // The frame's sequence step: time waits, next-frame waits, conditions, timers.
    void resumeTimed(const SchedulerClock& clock);
    // The end of the frame: end-of-frame waits.
    void resumeEndOfFrame(const SchedulerClock& clock);

private:
    struct Entry;
    void run(Entry& e, const SchedulerClock& clock);
    void arm(Entry& e, const SchedulerClock& clock);
    void sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    CoroutineId nextId_ = 1;
    int depth_ = 0;  // resume loops in progress; entries are only erased at depth 0
};

}  // namespace gw
