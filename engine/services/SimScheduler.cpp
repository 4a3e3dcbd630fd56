/*
 * Keeps timed steps in an unsorted list and posted work in a queue; both run inside pump, on its
 * caller's thread.
 */
#include "engine/services/SimScheduler.h"

#include <algorithm>

namespace gw {

namespace {
// Frame times are sums of 1/60 s steps: a step due to within this counts as due.
constexpr double kEpsilon = 1e-7;
}  // namespace

void SimScheduler::after(double now, double seconds, std::function<void()> step) {
    steps_.push_back({now + seconds, nextOrder_++, std::move(step)});
}

void SimScheduler::post(std::function<void()> work) {
    queue_.push_back(std::move(work));
}

bool SimScheduler::popDue(double now, Step& out) {
    auto best = steps_.end();
    for (auto it = steps_.begin(); it != steps_.end(); ++it) {
        if (it->at > now + kEpsilon) continue;
        if (best == steps_.end() || it->at < best->at ||
            (it->at == best->at && it->order < best->order))
            best = it;
    }
    if (best == steps_.end()) return false;
    // Taken out of the list before it runs, because a step may call after() and make the vector
    // reallocate.
    out = std::move(*best);
    steps_.erase(best);
    return true;
}

void SimScheduler::pump(double now) {
    Step step;
    while (popDue(now, step)) step.run();
    std::vector<std::function<void()>> work;
    // Work that posts more work fills the emptied queue_, so this loop's vector never changes
    // under it.
    work.swap(queue_);
    for (auto& w : work) w();
}

}  // namespace gw
