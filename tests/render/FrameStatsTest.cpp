/*
 * Checks the median, percentiles and mean of recorded frame times.
 */
#include <gtest/gtest.h>

#include "engine/render/FrameStats.h"

namespace gw {
namespace {

TEST(FrameStatsTest, PercentilesFollowTheNearestRankRule) {
    FrameStats stats;
    EXPECT_EQ(stats.median(), 0.0);
    for (int i = 100; i >= 1; --i) stats.add(i / 1000.0);  // added out of order
    // With samples of 1 to 100 ms, rank 50 of 100 is 50 ms, not the 50.5 ms midpoint.
    EXPECT_DOUBLE_EQ(stats.median(), 0.050);
    EXPECT_DOUBLE_EQ(stats.percentile(0.99), 0.099);
    EXPECT_DOUBLE_EQ(stats.percentile(1.0), 0.100);
    EXPECT_DOUBLE_EQ(stats.percentile(0.0), 0.001);
    EXPECT_DOUBLE_EQ(stats.mean(), 0.0505);
}

}  // namespace
}  // namespace gw
