// Chance draws: the integer range leaves out its top, the float range includes both ends, and a
// seed repeats a run.
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

namespace {

TEST(Random, IntegerRangeCoversTheBottomButNeverTheTop) {
    eng::Random random(11);
    std::set<int> seen;
    for (int i = 0; i < 20000; ++i) seen.insert(random.range(1, 101));
    EXPECT_EQ(seen.size(), 100u);
    EXPECT_EQ(*seen.begin(), 1);
    EXPECT_EQ(*seen.rbegin(), 100);
}

TEST(Random, EmptyAndOneValueRangesGiveTheBottom) {
    eng::Random random(3);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(random.range(0, 1), 0);
        EXPECT_EQ(random.range(5, 5), 5);
        EXPECT_EQ(random.range(7, 2), 7);
        EXPECT_EQ(random.range(2.5f, 2.5f), 2.5f);
    }
}

TEST(Random, FloatRangeReachesBothEnds) {
    // Between two neighbouring floats every draw is one end or the other, and both come up.
    eng::Random random(5);
    const float low = 1.0f;
    const float high = std::nextafter(1.0f, 2.0f);
    std::set<float> seen;
    for (int i = 0; i < 200; ++i) seen.insert(random.range(low, high));
    EXPECT_EQ(seen, (std::set<float>{low, high}));

    for (int i = 0; i < 10000; ++i) {
        const float f = random.range(-2.0f, 3.0f);
        ASSERT_GE(f, -2.0f);
        ASSERT_LE(f, 3.0f);
    }
}

TEST(Random, TheSameSeedRepeatsTheDraws) {
    auto draws = [](std::uint64_t seed) {
        eng::Random random(seed);
        std::vector<double> out;
        for (int i = 0; i < 40; ++i) out.push_back(i % 2 == 0 ? random.range(0, 1000) : random.range(0.0f, 1.0f));
        return out;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
    eng::Random reseeded(1);
    (void)reseeded.range(0, 10);
    reseeded.seed(42);
    EXPECT_EQ(reseeded.range(0, 1000), eng::Random(42).range(0, 1000));
}

} // namespace
