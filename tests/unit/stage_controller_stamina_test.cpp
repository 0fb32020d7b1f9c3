// The wolf's stamina in a normal stage: one point every fourth running
// step, nothing while it stands or pushes against a wall, failure at zero,
// the warning colour below 50, damage volumes (and stamina below zero), the
// ring growing while hurt, and rest areas.
#include <gtest/gtest.h>

#include "game/stage/stage_colours.h"
#include "tests/unit/stage_controller_world.h"

namespace {

using stage_controller_test::StagePlayWorld;
namespace colours = game::stage_colours;

// Life of the selected wolf 0, written as a level-up would have.
void setLife(StagePlayWorld& w, int life) { w.writeKey("Life0", life); }

struct RunCase {
    int steps;
    int hp;
};

TEST(StageStamina, RunningCostsOnePointEveryFourthStep) {
    for (const RunCase c : {RunCase{3, 100}, RunCase{4, 99}, RunCase{7, 99}, RunCase{8, 98}, RunCase{40, 90}}) {
        StagePlayWorld w;
        w.enterStage();
        ASSERT_EQ(w.wolf().hp, 100) << "wolf 0's life from the first run";
        w.hold({0, 1});
        w.frames(c.steps);
        EXPECT_EQ(w.wolf().hp, c.hp) << c.steps << " running steps";
        EXPECT_EQ(w.text("StaminaM").text, std::to_string(c.hp));
        EXPECT_GT(w.wolfPosition().z, 0.05f * static_cast<float>(c.steps)) << "the wolf ran forward";
    }
}

TEST(StageStamina, StandingOrPushingAgainstAWallCostsNothing) {
    StagePlayWorld w;
    w.enterStage();
    w.frames(40);
    EXPECT_EQ(w.wolf().hp, 100) << "standing";

    engine::SceneObject& wall = w.world->createObject("Wall");
    wall.transform().setPosition({0, 1, 1.2f});
    wall.addComponent<engine::BoxCollider>().size = {6, 2, 1};
    w.hold({0, 1});
    w.frames(20);  // runs up to the wall
    const int atWall = w.wolf().hp;
    const float z = w.wolfPosition().z;
    w.frames(40);
    EXPECT_FLOAT_EQ(w.wolfPosition().z, z) << "held by the wall";
    EXPECT_EQ(w.wolf().hp, atWall) << "pushing against the wall";
    EXPECT_TRUE(w.world->find("Wolf")->getComponent<engine::Animator>()->GetBool("isRun"));
}

TEST(StageStamina, NoStaminaAtTheStartFailsOnTheFirstStepEvenStandingStill) {
    StagePlayWorld w;
    setLife(w, 0);
    w.enterStage();
    EXPECT_FALSE(w.isShown("Fail"));
    w.frames(1);

    EXPECT_TRUE(w.logged("RFail"));
    EXPECT_TRUE(w.events().contains("Fail0"));
    EXPECT_TRUE(w.isShown("ClearFail"));
    EXPECT_TRUE(w.isShown("Fail"));
    EXPECT_FALSE(w.isShown("Clear"));
    EXPECT_EQ(w.text("StaminaM").text, "0");
    EXPECT_TRUE(w.wolf().GoalHantei);
    EXPECT_TRUE(w.sound(game::sources::StageMusic).isPaused());
    EXPECT_TRUE(w.sound(game::sources::Fail).isPlaying());

    // The attempt is over: the wolf no longer moves and fails only once.
    w.hold({0, 1});
    w.frames(30);
    EXPECT_FLOAT_EQ(w.wolfPosition().z, 0);
    EXPECT_EQ(w.events().count("Fail0"), 1u);
}

TEST(StageStamina, TheWarningColourComesBelowFifty) {
    StagePlayWorld w;
    setLife(w, 51);
    w.enterStage();
    w.hold({1, 0});
    w.frames(4);
    ASSERT_EQ(w.wolf().hp, 50);
    EXPECT_EQ(w.text("StaminaM").colour, colours::Normal);
    EXPECT_EQ(w.ringColour(), colours::Normal);
    w.frames(4);
    ASSERT_EQ(w.wolf().hp, 49);
    EXPECT_EQ(w.text("StaminaM").colour, colours::Warning);
    EXPECT_EQ(w.ringColour(), colours::Warning);
}

// hp 1 into "Damage2": 4 points off at once, shown as 0, and the next step
// fails the attempt; staying in "Damage" does not lower it further.
TEST(StageStamina, DamagePastZeroShowsZeroAndFailsOnTheNextStep) {
    StagePlayWorld w;
    setLife(w, 1);
    w.enterStage();
    engine::SceneObject& spikes = w.touch("Damage2");
    EXPECT_EQ(w.wolf().hp, -3);
    EXPECT_EQ(w.text("StaminaM").text, "0");
    EXPECT_EQ(w.ringSize(), engine::Vec2(400, 400));
    EXPECT_EQ(w.ringColour(), colours::Warning);
    EXPECT_FALSE(w.isShown("Fail")) << "the failure waits for the next physics step";
    w.frames(1);
    EXPECT_TRUE(w.isShown("Fail"));
    w.remove(spikes);

    w.touch("Damage");
    w.frames(5);
    EXPECT_EQ(w.wolf().hp, -3) << "stamina below 0 is not lowered further";
    EXPECT_EQ(w.text("StaminaM").text, "0");
}

struct LeaveCase {
    int life;
    int hpAfterEntering;
    engine::Colour colourAfterLeaving;
};

TEST(StageStamina, LeavingADamageVolumeRestoresTheRingAndAboveFiftyTheColour) {
    for (const LeaveCase c : {LeaveCase{54, 50, colours::Warning}, LeaveCase{55, 51, colours::Normal}}) {
        StagePlayWorld w;
        setLife(w, c.life);
        w.enterStage();
        engine::SceneObject& spikes = w.touch("Damage2");
        ASSERT_EQ(w.wolf().hp, c.hpAfterEntering);
        w.remove(spikes);
        EXPECT_EQ(w.text("StaminaM").colour, c.colourAfterLeaving) << "leaving with " << c.hpAfterEntering;
        EXPECT_EQ(w.ringColour(), c.colourAfterLeaving);
        EXPECT_EQ(w.ringSize(), engine::Vec2(320, 320));
    }
}

// Physics steps check the failure before the volumes report, so a rest
// area holds it off only once the wolf stands in it.
TEST(StageStamina, ARestAreaHoldsOffTheFailureUntilTheWolfLeavesIt) {
    StagePlayWorld w;
    setLife(w, 3);
    w.enterStage();
    engine::SceneObject& rest = w.touch("Conf");
    w.frames(1);
    ASSERT_TRUE(w.wolf().StayConf);
    w.touch("Damage2");
    w.frames(3);
    EXPECT_EQ(w.wolf().hp, -1) << "refilled to 3, then 4 off, every step";
    EXPECT_EQ(w.text("StaminaM").text, "0");
    EXPECT_FALSE(w.isShown("Fail")) << "no failure check in a rest area";
    w.remove(rest);
    EXPECT_FALSE(w.wolf().StayConf);
    w.frames(1);
    EXPECT_TRUE(w.isShown("Fail"));
}

TEST(StageStamina, RestingRefillsToTheWolfsLifeAndRunningDrainsNothingThere) {
    StagePlayWorld w;
    setLife(w, 60);
    w.enterStage();
    w.hold({1, 0});
    w.frames(40);
    ASSERT_EQ(w.wolf().hp, 50);
    engine::SceneObject& rest = w.volume("Conf", {0, 0, 0}, {40, 2, 40});
    w.frames(2);
    EXPECT_EQ(w.wolf().hp, 60);
    EXPECT_EQ(w.text("StaminaM").colour, colours::Normal);
    w.frames(40);
    EXPECT_EQ(w.wolf().hp, 60) << "no drain while resting";
    w.remove(rest);
    EXPECT_FALSE(w.wolf().StayConf);
    w.frames(4);
    EXPECT_EQ(w.wolf().hp, 59);
}

}  // namespace
