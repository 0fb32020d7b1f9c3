// The jump bases as the stages place them: a switch turns every base tagged
// "RotateJump" of the stage a quarter turn, stopping them all in the step in
// which the first passes the mark; the shuttle goes to -5 and on past 5
// within its parent, back and forth.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "game/audio/source_roles.h"
#include "game/objects/forward_jump_base.h"
#include "game/objects/rotate_jump_base.h"
#include "tests/unit/objects_test_world.h"

namespace {

using objects_test::ObjectsWorld;
using objects_test::Vec3;

// The turn of a base about the vertical, in degrees (each base starts unturned).
float turnOf(const engine::SceneObject& base) {
    const engine::Quat q = base.transform().rotation();
    return glm::degrees(2 * std::atan2(q.y, q.w));
}

struct TwoTurningBases {
    ObjectsWorld w;
    engine::SceneObject& first = w.place("TurningJumpBase", Vec3(0, 0, 20));
    engine::SceneObject& second = w.place("TurningJumpBase", Vec3(0, 0, 40));
    engine::SceneObject& firstBase = *first.findChild("Base");
    engine::SceneObject& secondBase = *second.findChild("Base");
    game::RotateJumpBase& firstSwitch = *first.findChild("Switch")->getComponent<game::RotateJumpBase>();
    game::RotateJumpBase& secondSwitch = *second.findChild("Switch")->getComponent<game::RotateJumpBase>();
    Vec3 firstSwitchAt() const { return first.findChild("Switch")->transform().position(); }
};

TEST(JumpBases, OneSwitchTurnsEveryBaseAndTheFirstToPassTheMarkStopsThemAll) {
    TwoTurningBases stage;
    engine::SceneObject& wolf = stage.w.wolf(Vec3(0, 0, 0));
    stage.w.steps(3);
    ASSERT_EQ(stage.firstSwitch.JumpBase.size(), 2u) << "each switch collects both bases";
    EXPECT_EQ(turnOf(stage.firstBase), 0.0f) << "waits for a switch";

    wolf.transform().setPosition(stage.firstSwitchAt());
    stage.w.steps(1);
    EXPECT_EQ(stage.firstSwitch.hit, 1);
    EXPECT_EQ(stage.secondSwitch.hit, 0);
    EXPECT_TRUE(stage.w.sound(game::sources::Switch).isPlaying());

    int steps = 0;
    while (stage.firstSwitch.check == 0 && steps < 200) {
        stage.w.steps(1);
        ++steps;
    }
    EXPECT_EQ(steps, 67) << "the mark is passed on the 67th step";
    EXPECT_NEAR(turnOf(stage.firstBase), 90.45f, 0.01f);
    EXPECT_NEAR(turnOf(stage.secondBase), 89.1f, 0.01f) << "not turned in the step the first one passed";
    // Each base writes `check` and its rotation's y: the second base's last.
    const std::vector<std::string>& lines = stage.w->log().lines();
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[lines.size() - 4], "1");
    EXPECT_EQ(lines[lines.size() - 3].substr(0, 5), "0.709");
    EXPECT_EQ(lines[lines.size() - 2], "1");
    EXPECT_EQ(lines.back().substr(0, 5), "0.701");

    stage.w.steps(50);
    EXPECT_NEAR(turnOf(stage.firstBase), 90.45f, 0.01f) << "stopped for good";
    EXPECT_NEAR(turnOf(stage.secondBase), 89.1f, 0.01f);
}

TEST(JumpBases, AnythingEnteringASwitchSetsItOff) {
    const std::function<void(ObjectsWorld&, const Vec3&)> intruders[] = {
        [](ObjectsWorld& w, const Vec3& at) { w.wolf(at); },
        [](ObjectsWorld& w, const Vec3& at) { w.wolf(at, "Untagged"); },
        [](ObjectsWorld& w, const Vec3& at) { w.place("PushBlock", at); },
    };
    for (const auto& enter : intruders) {
        TwoTurningBases stage;
        enter(stage.w, stage.firstSwitchAt());
        stage.w.steps(11);
        EXPECT_EQ(stage.firstSwitch.hit, 1);
        EXPECT_EQ(stage.w.debugCount("LLLLLLLLLLL"), 1u);
        EXPECT_NEAR(turnOf(stage.firstBase), 10 * 1.35f, 0.01f);
        EXPECT_NEAR(turnOf(stage.secondBase), 10 * 1.35f, 0.01f);
    }
}

// The base's z within its parent, step by step, until it has turned `turns` times.
std::vector<float> shuttleTurns(ObjectsWorld& w, engine::SceneObject& base, std::size_t turns) {
    std::vector<float> seen;
    auto& shuttle = *base.getComponent<game::ForwardJumpBase>();
    int direction = shuttle.check;
    for (int i = 0; i < 1000 && seen.size() < turns; ++i) {
        w.steps(1);
        if (shuttle.check != direction) seen.push_back(base.transform().localPosition().z);
        direction = shuttle.check;
    }
    return seen;
}

TEST(JumpBases, TheShuttleTurnsAtMinusFiveAndOncePastFiveWithinItsParent) {
    ObjectsWorld w;
    engine::SceneObject& base = *w.place("ShuttleJumpBase", Vec3(2, 0, 30)).findChild("Base");
    const std::vector<float> turns = shuttleTurns(w, base, 3);
    ASSERT_EQ(turns.size(), 3u);
    // Float steps of 0.05 land on a limit or just short of it, then take one more step.
    EXPECT_LE(turns[0], -5.0f);
    EXPECT_GE(turns[0], -5.05f - 1e-4f);
    EXPECT_GT(turns[1], 5.0f) << "strictly past 5";
    EXPECT_LE(turns[1], 5.05f + 1e-4f);
    EXPECT_LE(turns[2], -5.0f);
    EXPECT_NEAR(base.transform().position().x, 2.0f, 1e-4f);
}

TEST(JumpBases, TheShuttleLandingExactlyOnFiveGoesOneStepFurther) {
    ObjectsWorld w;
    // At the origin, unturned: the moves are exact enough to land on 5 itself.
    engine::SceneObject& base = *w.place("ShuttleJumpBase").findChild("Base");
    auto& shuttle = *base.getComponent<game::ForwardJumpBase>();
    w.steps(1);
    shuttle.check = 1;  // on its way to +z
    base.transform().setLocalPosition(Vec3(0, 0, 4.95f));
    w.steps(1);
    ASSERT_EQ(base.transform().localPosition().z, 5.0f);
    EXPECT_EQ(shuttle.check, 1) << "5 is not past 5";
    w.steps(1);
    EXPECT_NEAR(base.transform().localPosition().z, 5.05f, 1e-5f);
    EXPECT_EQ(shuttle.check, 0);
    w.steps(1);
    EXPECT_NEAR(base.transform().localPosition().z, 5.0f, 1e-5f);
}

}  // namespace
