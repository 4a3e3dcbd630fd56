#pragma once

#include <cstddef>
#include <vector>

namespace gw {

// Frame times of a run, for the figures a benchmark prints.
class FrameStats {
public:
    void add(double seconds) { samples_.push_back(seconds); }
    void clear() { samples_.clear(); }
    size_t count() const { return samples_.size(); }
    // The time at or below which a `fraction` of the frames lie (0.5: the median), by the
    // nearest-rank rule; 0 with no frames.
    double percentile(double fraction) const;
    double median() const { return percentile(0.5); }
    double mean() const;

private:
    std::vector<double> samples_;
};

}  // namespace gw
