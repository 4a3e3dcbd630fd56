/*
 * Checks that a seed fixes the sequence of Random and that drawn values keep to their bounds.
 */
#include <gtest/gtest.h>

#include "engine/core/Random.h"

namespace gw::test {
namespace {

TEST(RandomTest, SameSeedGivesTheSameSequence) {
    // The generator is static and shared, so each test seeds it and does not depend on test order.
    Random::seed(42);
    std::vector<int> a;
    for (int i = 0; i < 20; ++i) a.push_back(Random::range(0, 1000));
    Random::seed(42);
    std::vector<int> b;
    for (int i = 0; i < 20; ++i) b.push_back(Random::range(0, 1000));
    EXPECT_EQ(a, b);
    Random::seed(43);
    std::vector<int> c;
    for (int i = 0; i < 20; ++i) c.push_back(Random::range(0, 1000));
    EXPECT_NE(a, c);
}

TEST(RandomTest, RangesStayInsideTheirBounds) {
    Random::seed(7);
    bool sawMin = false, sawMaxMinusOne = false;
    for (int i = 0; i < 5000; ++i) {
        const int v = Random::range(-3, 3);
        ASSERT_GE(v, -3);
        // The integer range leaves out its upper bound, so 2 is the largest value; the float range
        // may reach its own.
        ASSERT_LT(v, 3);
        sawMin |= v == -3;
        sawMaxMinusOne |= v == 2;
        const float f = Random::range(1.5f, 2.5f);
        ASSERT_GE(f, 1.5f);
        ASSERT_LE(f, 2.5f);
    }
    EXPECT_TRUE(sawMin);
    EXPECT_TRUE(sawMaxMinusOne);
    // With equal bounds the range is empty, and the bound itself comes back.
    EXPECT_EQ(Random::range(5, 5), 5);
}

}  // namespace
}  // namespace gw::test
