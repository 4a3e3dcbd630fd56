/*
 * Summarises recorded frame times as nearest-rank percentiles and a mean.
 */
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace gw {

double FrameStats::percentile(double fraction) const {
    if (samples_.empty()) return 0.0;
    std::vector<double> sorted = samples_;
    std::sort(sorted.begin(), sorted.end());
    // Ranks count from 1: a fraction of 0.95 over 10 samples gives ceil(9.5) = 10, so index 9; a
    // fraction of 0 takes the smallest.
    const double rank =
        std::ceil(std::clamp(fraction, 0.0, 1.0) * static_cast<double>(sorted.size()));
    const size_t i = rank < 1.0 ? 0 : static_cast<size_t>(rank) - 1;
    return sorted[std::min(i, sorted.size() - 1)];
}

double FrameStats::mean() const {
    if (samples_.empty()) return 0.0;
    return std::accumulate(samples_.begin(), samples_.end(), 0.0) /
           static_cast<double>(samples_.size());
}

}  // namespace gw
