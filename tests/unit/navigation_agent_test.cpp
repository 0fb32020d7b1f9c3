// Navigation agents walking their objects over the mesh each physics step:
// around obstacles to the destination, within their speed, acceleration and
// turning rate; braking to a stop or arriving at speed; halting while
// stopped; planning afresh when the destination changes.
#include <cmath>
#include <limits>
#include <vector>

#include <gtest/gtest.h>

#include "tests/unit/navigation_field.h"

namespace {

using engine::NavAgent;
using engine::Vec3;
using navigation_test::flatDistance;
using navigation_test::Footprint;
using navigation_test::NavField;

// Each test builds its own NavField, gives an agent a destination and ticks the world one physics
// step at a time, judging the agent by where it stands afterwards. walkUntilStill records the
// ground distance of each step, and the tests read speeds back out of that list: speed * kStep is
// a step at full pace, acceleration * kStep * kStep a first step from rest. The first step after
// setDestination both plans the path and starts the walk, so moves.front() is already a moving
// step.
constexpr float kStep = engine::Time::kPhysicsStep;

Vec3 positionOf(const NavAgent& agent) { return agent.object().transform().position(); }

// Ground distance walked in each physics step until the agent stops for
// good or `maxSteps` run out.
std::vector<float> walkUntilStill(NavField& field, NavAgent& agent, int maxSteps, const Footprint* avoid = nullptr) {
    std::vector<float> moves;
    // Ten still steps in a row count as stopped for good; any movement sets the count back to 0.
    // Unless `maxSteps` runs out first, the returned list therefore ends in exactly ten zeros,
    // which BrakesToArriveOnlyWithAutoBraking relies on.
    int stillSteps = 0;
    for (int i = 0; i < maxSteps && stillSteps < 10; ++i) {
        const Vec3 before = positionOf(agent);
        field.steps(1);
        const float moved = flatDistance(before, positionOf(agent));
        if (avoid) {
            // The margin widens the box by 0.1 on every side, so brushing along its wall fails as
            // well as entering it.
            EXPECT_FALSE(avoid->contains(positionOf(agent), 0.1f)) << "step " << i << " enters the box";
        }
        stillSteps = moved == 0.0f ? stillSteps + 1 : 0;
        moves.push_back(moved);
    }
    return moves;
}

float largest(const std::vector<float>& values) {
    float most = 0;
    for (float v : values) most = std::max(most, v);
    return most;
}

// The last step that moved.
float lastMove(const std::vector<float>& moves) {
    // Searched from the back to get past the zeros that walkUntilStill leaves at the end.
    for (auto it = moves.rbegin(); it != moves.rend(); ++it)
        if (*it > 0) return *it;
    return 0;
}

TEST(NavigationAgent, WalksAroundABoxToItsDestinationAndStops) {
    NavField field;
    const Footprint box = field.obstacle({0, 0, 0}, 8, 8);
    NavAgent& agent = field.agent({-15, 0, 0});
    agent.baseOffset = 0.5f;
    agent.setDestination({15, 0, 0});  // before the mesh exists: planned at the first step
    EXPECT_TRUE(agent.pathPending());
    // Until the path is planned there is no length to report, so the distance is infinite rather
    // than 0, which would read as arrived.
    EXPECT_EQ(agent.remainingDistance(), std::numeric_limits<float>::infinity());

    const std::vector<float> moves = walkUntilStill(field, agent, 1000, &box);

    const Vec3 end = positionOf(agent);
    EXPECT_LT(flatDistance(end, {15, 0, 0}), 0.01f);
    EXPECT_NEAR(end.y, 0.5f, 0.15f) << "the object stands baseOffset above the ground";
    EXPECT_FALSE(agent.hasPath());
    EXPECT_FALSE(agent.pathPending());
    EXPECT_NEAR(agent.remainingDistance(), 0.0f, 0.01f);
    EXPECT_EQ(agent.velocity(), Vec3(0.0f));
    EXPECT_LE(largest(moves), agent.speed * kStep + 1e-4f) << "never faster than its speed";
    // The straight line from -15 to 15 is 30 long; dividing by the distance of a full-speed step
    // gives the steps it would need without the box.
    EXPECT_GT(moves.size(), static_cast<std::size_t>(30.0f / (agent.speed * kStep))) << "the detour takes time";
}

TEST(NavigationAgent, BrakesToArriveOnlyWithAutoBraking) {
    for (const bool autoBraking : {true, false}) {
        NavField field;
        NavAgent& agent = field.agent({-10, 0, 0});
        agent.autoBraking = autoBraking;
        agent.setDestination({10, 0, 0});
        const std::vector<float> moves = walkUntilStill(field, agent, 1000);

        EXPECT_LT(flatDistance(positionOf(agent), {10, 0, 0}), 0.01f) << "autoBraking " << autoBraking;
        const float top = agent.speed * kStep;
        // One step of acceleration gives a speed of acceleration * kStep, and walking at that
        // speed for one step covers acceleration * kStep * kStep.
        EXPECT_NEAR(moves.front(), agent.acceleration * kStep * kStep, 1e-4f) << "it starts from rest";
        ASSERT_GE(moves.size(), 12u);
        // The last ten entries are the still steps, so size - 11 is the final moving step and size
        // - 12 the one before it. The final one is passed over because it may cover only what is
        // left of the way.
        const float nearTheEnd = moves[moves.size() - 12];  // the step before the last moving one
        if (autoBraking) {
            EXPECT_LT(nearTheEnd, top * 0.2f) << "it has slowed right down";
        } else {
            EXPECT_NEAR(nearTheEnd, top, 1e-4f) << "it walks at full speed up to the end";
            // Only an upper bound: the last step is cut to the distance remaining.
            EXPECT_LE(lastMove(moves), top + 1e-4f);
        }
    }
}

TEST(NavigationAgent, StopsStoppingDistanceShortOfItsDestination) {
    NavField field;
    NavAgent& agent = field.agent({-10, 0, 0});
    agent.stoppingDistance = 2.0f;
    agent.setDestination({10, 0, 3});
    walkUntilStill(field, agent, 1000);
    // The destination lies off the agent's axis, so this measures the gap along the ground and not
    // along x alone.
    EXPECT_NEAR(flatDistance(positionOf(agent), {10, 0, 3}), 2.0f, 0.01f);
    EXPECT_FALSE(agent.hasPath());
    // The path is gone by now, yet the distance still counts to the destination itself, not to the
    // point where the agent halted.
    EXPECT_NEAR(agent.remainingDistance(), 2.0f, 0.01f);
}

TEST(NavigationAgent, IsStoppedHaltsItAtOnceAndClearingItWalksOnAlongTheSamePath) {
    NavField field;
    field.obstacle({0, 0, 0}, 8, 8);
    NavAgent& agent = field.agent({-15, 0, 0});
    agent.setDestination({15, 0, 0});
    // Long enough to be well under way, short enough that a path is still left to keep while
    // stopped.
    field.steps(100);
    const Vec3 halted = positionOf(agent);
    const float remaining = agent.remainingDistance();

    agent.isStopped = true;
    field.steps(100);
    // Exact equality: there is no braking distance, not even one further step of movement.
    EXPECT_EQ(positionOf(agent), halted);
    EXPECT_EQ(agent.velocity(), Vec3(0.0f));
    EXPECT_TRUE(agent.hasPath());
    EXPECT_FLOAT_EQ(agent.remainingDistance(), remaining);

    agent.isStopped = false;
    const std::vector<float> moves = walkUntilStill(field, agent, 1000);
    // Stopping cleared the velocity, so the agent speeds up from 0 again instead of resuming at
    // its former pace.
    EXPECT_NEAR(moves.front(), agent.acceleration * kStep * kStep, 1e-4f) << "it sets off again from rest";
    EXPECT_LT(flatDistance(positionOf(agent), {15, 0, 0}), 0.01f);
}

TEST(NavigationAgent, ANewDestinationIsPlannedAtTheNextStep) {
    NavField field;
    const Footprint box = field.obstacle({0, 0, 0}, 8, 8);
    NavAgent& agent = field.agent({-15, 0, 0});
    // This first goal leads along x = -15, well away from the box, and is too far to reach in 100
    // steps, so the next call replaces a path still in use.
    agent.setDestination({-15, 0, 15});
    field.steps(100);
    ASSERT_TRUE(agent.hasPath());

    agent.setDestination({15, 0, 0});
    EXPECT_TRUE(agent.pathPending());
    EXPECT_EQ(agent.destination(), Vec3(15, 0, 0));
    field.steps(1);
    EXPECT_FALSE(agent.pathPending());
    // Checks that the path itself was replaced: the old one ended at (-15, 0, 15).
    EXPECT_LT(flatDistance(agent.pathCorners().back(), {15, 0, 0}), 0.05f);

    walkUntilStill(field, agent, 1000, &box);
    EXPECT_LT(flatDistance(positionOf(agent), {15, 0, 0}), 0.01f);
}

TEST(NavigationAgent, TurnsTowardWhereItGoesNoFasterThanItsAngularSpeed) {
    NavField field;
    NavAgent& agent = field.agent({0, 0, 5});  // facing +z, sent behind itself
    agent.angularSpeed = 90.0f;
    agent.setDestination({0, 0, -15});
    auto facing = [&] { return agent.object().transform().forward(); };

    std::vector<float> turned;
    for (int i = 0; i < 150; ++i) {
        const Vec3 before = facing();
        field.steps(1);
        // The angle between the two facings, from their dot product. Rounding can push the dot of
        // two unit vectors just past 1, where acos gives NaN; `largest` would pass over a NaN
        // unnoticed, as std::max(most, NaN) keeps `most`.
        turned.push_back(glm::degrees(std::acos(std::clamp(glm::dot(before, facing()), -1.0f, 1.0f))));
    }
    EXPECT_LE(largest(turned), 90.0f * kStep + 0.01f);
    // The very first step already turns at the full rate, so turning has no build-up as walking
    // does.
    EXPECT_NEAR(turned[0], 90.0f * kStep, 0.01f);
    // Half a turn at 90 degrees a second takes two seconds. A dot product within 1e-4 of 1 means
    // less than one degree off.
    EXPECT_NEAR(glm::dot(facing(), Vec3(0, 0, -1)), 1.0f, 1e-4f) << "after two seconds it faces the way it walks";
    EXPECT_NEAR(facing().y, 0.0f, 1e-5f) << "it turns about the vertical only";
}

TEST(NavigationAgent, AHiddenAgentStaysWhereItIsAndWalksOnWhenShown) {
    NavField field;
    NavAgent& agent = field.agent({-10, 0, 0});
    agent.setDestination({10, 0, 0});
    field.steps(20);
    const Vec3 at = positionOf(agent);
    agent.object().setShown(false);
    field.steps(50);
    EXPECT_EQ(positionOf(agent), at);
    agent.object().setShown(true);
    // No destination is set again here: the agent has to keep the one it had while hidden.
    walkUntilStill(field, agent, 1000);
    EXPECT_LT(flatDistance(positionOf(agent), {10, 0, 0}), 0.01f);
}

TEST(NavigationAgent, ADestinationOffTheMeshGivesNoPathAndTheAgentWaits) {
    NavField field;
    NavAgent& agent = field.agent({-10, 0, 0});
    // The ground reaches only to x = 20, so this point is 80 beyond its edge.
    agent.setDestination({100, 0, 0});
    field.steps(20);
    EXPECT_FALSE(agent.hasPath());
    // Planning that fails still clears the pending state, so callers tell failure by having
    // neither a path nor a pending one.
    EXPECT_FALSE(agent.pathPending());
    EXPECT_LT(flatDistance(positionOf(agent), {-10, 0, 0}), 1e-5f);
}

}  // namespace
