// The device's random numbers: the same seed draws the same numbers in every
// build (the browser build's C++ library is not the desktop's), and ranges
// hold what they promise.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "engine/device/device.h"

namespace {

// Drawn once by this mapping; recordings and the hunt's playtests depend
// on these staying the same on every platform.
TEST(DeviceRandom, SameSeedDrawsTheSameNumbersOnEveryBuild) {
    engine::Random random(7);
    std::vector<int> ints;
    for (int i = 0; i < 6; ++i) ints.push_back(random.range(0, 100));
    std::vector<float> floats;
    for (int i = 0; i < 3; ++i) floats.push_back(random.range(-1.0f, 1.0f));
    EXPECT_EQ(ints, (std::vector<int>{7, 22, 77, 31, 43, 97}));
    EXPECT_EQ(floats, (std::vector<float>{0.446930408f, -0.088830173f, 0.955979109f}));
}

TEST(DeviceRandom, IntegersCoverTheRangeAndStayInIt) {
    engine::Random random(3);
    std::set<int> seen;
    for (int i = 0; i < 600; ++i) {
        const int value = random.range(-3, 3);
        ASSERT_GE(value, -3);
        ASSERT_LT(value, 3);
        seen.insert(value);
    }
    EXPECT_EQ(seen.size(), 6u);
    for (int i = 0; i < 100; ++i) EXPECT_LT(random.range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(random.range(5, 5), 5);
    EXPECT_EQ(random.range(5, 2), 5);
}

TEST(DeviceRandom, NumbersStayBetweenTheirEnds) {
    engine::Random random(11);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.range(2.5f, 3.0f);
        ASSERT_GE(value, 2.5f);
        ASSERT_LE(value, 3.0f);
    }
    EXPECT_EQ(random.range(4.0f, 4.0f), 4.0f);
}

}  // namespace
