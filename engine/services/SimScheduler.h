#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace gw {

// What a simulated service does later, on the real-time clock, and the work it hands to the
// game's main thread. The services have no threads of their own: "later" happens at the start
// of a frame (the engine's input step), and work for the main thread runs there too, in the
// order it was handed over, one frame after it was queued at the latest.
class SimScheduler {
public:
    // `step` runs at the first pump at or after `now + seconds`.
    void after(double now, double seconds, std::function<void()> step);
    // `work` runs at the next pump, after the due steps.
    void post(std::function<void()> work);

    // Runs every step due by `now`, earliest first (steps that fall due while this runs, run
    // too), then the work queued before the call; work queued meanwhile waits for the next.
    void pump(double now);

    bool idle() const { return steps_.empty() && queue_.empty(); }

private:
    struct Step {
        double at;
        uint64_t order;
        std::function<void()> run;
    };
    bool popDue(double now, Step& out);

    std::vector<Step> steps_;
    std::vector<std::function<void()>> queue_;
    uint64_t nextOrder_ = 0;
};

}  // namespace gw
