/*
 * Checks the easing curves as plain functions from progress t to a value, with no engine or
 * frames. One test covers the ends of each named curve, one compares chosen points with values
 * worked out by hand, and one samples the curves that leave the range 0 to 1.
 */
#include <gtest/gtest.h>

#include "engine/fx/Ease.h"

namespace gw::test {
namespace {

TEST(EaseTest, EveryCurveStartsAtZeroAndEndsAtOne) {
    for (size_t i = 0; i < easeNames().names.size(); ++i) {
        // The cast relies on the names standing in the order of the enum values, counted from 0.
        const Ease e = static_cast<Ease>(i);
        EXPECT_FLOAT_EQ(ease(e, 0.f), 0.f) << easeNames().names[i];
        // A point just short of the end must already be close to 1, so a curve cannot pass by
        // jumping there at t = 1.
        EXPECT_NEAR(ease(e, 1.f - 1e-6f), 1.f, 1e-4f) << easeNames().names[i];
        EXPECT_FLOAT_EQ(ease(e, 1.f), 1.f) << easeNames().names[i];
    }
}

TEST(EaseTest, CurvesHaveTheirShapeInBetween) {
    struct Case {
        Ease curve;
        float t, value;
    };
    // InOutQuad is two mirrored halves: 2 * 0.25 * 0.25 = 0.125 at a quarter, and 1 - 0.125 =
    // 0.875 at three quarters. OutBounce first touches 1 at t = 1 / 2.75.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},           {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},           {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},       {Ease::InSine, 0.5f, 1.f - std::sqrt(0.5f)},
        {Ease::OutSine, 0.5f, std::sqrt(0.5f)}, {Ease::InOutSine, 0.5f, 0.5f},
        {Ease::InCubic, 0.5f, 0.125f},          {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::OutBounce, 1.f / 2.75f, 1.f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(ease(c.curve, c.t), c.value, 1e-5f)
            << easeNames().names[static_cast<size_t>(c.curve)] << " at " << c.t;
}

TEST(EaseTest, BackCurvesOvershootOnTheirWay) {
    float highest = 0.f, lowest = 0.f;
    for (float t = 0.f; t <= 1.f; t += 0.01f) {
        highest = std::max(highest, ease(Ease::OutBack, t));
        lowest = std::min(lowest, ease(Ease::InBack, t));
    }
    EXPECT_GT(highest, 1.05f);
    EXPECT_LT(lowest, -0.05f);
}

}  // namespace
}  // namespace gw::test
