// The back-and-forth walls as the stages place them: each turns at its
// world limits, first towards the low one; one placed beyond a limit goes
// once more past it before turning, one beyond the other limit crosses the
// whole range first.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/unit/objects_test_world.h"

namespace {

using objects_test::ObjectsWorld;
using objects_test::Vec3;

struct TurnCase {
    const char* templateName;
    int axis;     // 0 x, 1 y
    float start;  // on that axis, where the template is placed
    float step;   // how far it moves each physics step
    // Where it turns, in order. At a limit it turns on reaching it or, when
    // float steps land just short of it, one step later.
    std::vector<float> turns;
    // Placed beyond its first limit: the first turn comes after exactly one step.
    bool firstTurnAfterOneStep = false;
};

std::ostream& operator<<(std::ostream& out, const TurnCase& c) {
    return out << c.templateName << " from " << c.start;
}

class TurningPoints : public testing::TestWithParam<TurnCase> {};

// The positions, step by step, where the direction of motion flips.
std::vector<float> turnsSeen(ObjectsWorld& w, engine::SceneObject& moved, int axis, std::size_t wanted) {
    std::vector<float> turns;
    float previous = moved.transform().position()[axis];
    float direction = 0;
    for (int i = 0; i < 2000 && turns.size() < wanted; ++i) {
        w.steps(1);
        const float now = moved.transform().position()[axis];
        const float moving = now < previous ? -1.0f : 1.0f;
        if (direction != 0 && moving != direction) turns.push_back(previous);
        direction = moving;
        previous = now;
    }
    return turns;
}

TEST_P(TurningPoints, TurnAtTheirWorldLimits) {
    const TurnCase& c = GetParam();
    ObjectsWorld w;
    Vec3 at(0, 0, 20);
    at[c.axis] = c.start;
    engine::SceneObject& wall = w.place(c.templateName, at);

    const std::vector<float> turns = turnsSeen(w, wall, c.axis, c.turns.size());
    ASSERT_EQ(turns.size(), c.turns.size());
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const float limit = c.turns[i];
        const bool low = i + 1 < c.turns.size() ? limit < c.turns[i + 1] : limit < c.turns[i - 1];
        if (i == 0 && c.firstTurnAfterOneStep) {
            EXPECT_NEAR(turns[i], limit, 1e-4f) << "first turn";
            continue;
        }
        const float beyond = low ? limit - turns[i] : turns[i] - limit;
        EXPECT_GE(beyond, -1e-4f) << "turn " << i << " at " << turns[i] << " before reaching " << limit;
        EXPECT_LE(beyond, c.step + 1e-4f) << "turn " << i << " at " << turns[i] << " more than a step past " << limit;
    }
    // Only along its axis.
    const Vec3 end = wall.transform().position();
    for (int other = 0; other < 3; ++other) {
        if (other == c.axis) continue;
        EXPECT_NEAR(end[other], at[other], 1e-3f) << "axis " << other;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Objects, TurningPoints,
    testing::Values(TurnCase{"SlidingWall", 0, 0, 0.05f, {-3.35f, 3.35f, -3.35f}},
                    TurnCase{"SlidingWall", 0, -4, 0.05f, {-4.05f, 3.35f}, true},
                    TurnCase{"SlidingWall", 0, 4, 0.05f, {-3.35f, 3.35f}},
                    TurnCase{"SideMover", 0, 0, 0.05f, {-5, 5, -5}},
                    TurnCase{"SideMover", 0, -6, 0.05f, {-6.05f, 5}, true},
                    TurnCase{"SideMover", 0, 6, 0.05f, {-5, 5}},
                    TurnCase{"UpDownWall", 1, 0, 0.045f, {-4.35f, 1.5f, -4.35f}},
                    TurnCase{"UpDownWall", 1, -5, 0.045f, {-5.045f, 1.5f}, true},
                    TurnCase{"UpDownWall", 1, 2, 0.045f, {-4.35f, 1.5f}}));

}  // namespace
