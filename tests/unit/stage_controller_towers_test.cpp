// Towers and the other stage pieces the wolf reacts with: a tower breaks
// once its marked piece is knocked more than 2 units away, the counter
// goes up and the last tower removes the goal wall; the warning volume in
// front of the goal; the wolf to be found in a stage.
#include <gtest/gtest.h>

#include "game/stage/instage_destroy.h"
#include "game/stage/non_broken_mess.h"
#include "game/stage/stage_colours.h"
#include "game/stage/tower_break.h"
#include "tests/unit/stage_controller_world.h"

namespace {

using stage_controller_test::StagePlayWorld;
namespace colours = game::stage_colours;

// A tower tagged "Tower" whose marked piece stands 0.5 above its base.
engine::SceneObject& makeTower(engine::World& world, engine::Vec3 at) {
    // The tag and the child's name both matter: the stage counts towers by the tag "Tower", and
    // pieceOf looks the piece up as "Piece".
    engine::SceneObject& tower = world.createObject("Tower");
    tower.setTag("Tower");
    tower.transform().setPosition(at);
    engine::SceneObject& piece = world.createObject("Piece", &tower);
    piece.transform().setLocalPosition({0, 0.5f, 0});
    piece.addComponent<engine::BoxCollider>();
    piece.addComponent<game::TowerBreak>();
    return tower;
}

// Works only on a tower that still exists and has a child called "Piece", as makeTower builds it;
// the result of the lookup is dereferenced unchecked.
engine::SceneObject& pieceOf(engine::SceneObject& tower) { return *tower.findChild("Piece"); }

// Places the piece at an absolute distance along x from Syoki, then runs one step so that
// TowerBreak can react. Knocks do not add up: 2.0 followed by 2.01 leaves the piece 2.01 away, not
// 4.01. A knock beyond 2 removes the tower, so the references passed in and taken here must not be
// used afterwards.
void knock(StagePlayWorld& w, engine::SceneObject& tower, float distance) {
    engine::SceneObject& piece = pieceOf(tower);
    piece.transform().setPosition(piece.getComponent<game::TowerBreak>()->Syoki + engine::Vec3(distance, 0, 0));
    w.frames(1);
}

TEST(StageTowers, APieceKnockedExactlyTwoUnitsDoesNotBreakItsTowerAndFartherDoes) {
    StagePlayWorld w;
    // Held as an ObjectRef because the test asks about the tower after its removal, when a plain
    // reference would dangle; the ref then tests false.
    engine::ObjectRef tower;
    w.enterStage([&](engine::World& world) { tower = makeTower(world, {0, 0, 10}).ref(); });
    // The tower stands at x 0, so the offset of 2.0 is exact in floating point and really tests
    // the boundary.
    knock(w, *tower, 2.0f);
    EXPECT_TRUE(tower);
    EXPECT_EQ(w.wolf().BrokenCount, 0);
    knock(w, *tower, 2.01f);
    EXPECT_FALSE(tower) << "the whole tower is removed";
    EXPECT_EQ(w.wolf().BrokenCount, 1);
    EXPECT_TRUE(w.logged("Fe"));
}

TEST(StageTowers, TheCounterGoesUpAndTheLastTowerRemovesTheGoalWallOnce) {
    StagePlayWorld w;
    std::vector<engine::ObjectRef> towers;
    w.enterStage([&](engine::World& world) {
        for (float x : {-6.0f, 0.0f, 6.0f}) towers.push_back(makeTower(world, {x, 0, 10}).ref());
        world.place("GoalWall", {0, 0, 20}, engine::kIdentityRotation);
    });
    ASSERT_EQ(w.text("TCount").text, "0/3");
    knock(w, *towers[0], 3);
    EXPECT_EQ(w.text("TCount").text, "1/3");
    knock(w, *towers[1], 3);
    EXPECT_EQ(w.text("TCount").text, "2/3");
    EXPECT_TRUE(w.isShown("GoalWall"));
    EXPECT_FALSE(w.sound(game::sources::BreakAll).isPlaying());
    knock(w, *towers[2], 3);
    EXPECT_EQ(w.text("TCount").text, "3/3");
    EXPECT_FALSE(w.isShown("GoalWall"));
    // enterStage clears the log once the scene has started, so this count covers the three knocks
    // only.
    EXPECT_EQ(w.world->log().count("All Broken"), 1u);
    EXPECT_TRUE(w.sound(game::sources::BreakAll).isPlaying());
}

// The shipped tower, knocked over by the wolf running into it.
TEST(StageTowers, TheWolfKnocksOverAShippedTower) {
    StagePlayWorld w;
    w.enterStage([](engine::World& world) { world.place("Tower", {0, 0, 2.5f}, engine::kIdentityRotation); });
    ASSERT_EQ(w.text("TCount").text, "0/1");
    w.hold({0, 1});
    // The wolf runs more than 0.05 units a step, so it covers the 2.5 units in under 50 steps; the
    // remaining time lets the marked piece travel past its 2 units.
    w.seconds(4);
    EXPECT_EQ(w.text("TCount").text, "1/1");
    EXPECT_EQ(w.world->findWithTag("Tower"), nullptr);
}

engine::SceneObject& warningVolume(StagePlayWorld& w) {
    // Built with volume and not touch, because touch would run the step that brings the wolf
    // inside before NonBrokenMess is attached.
    engine::SceneObject& v = w.volume("Untagged");
    v.addComponent<game::NonBrokenMess>();
    w.frames(1);
    return v;
}

TEST(StageTowers, TheWarningVolumeAsksForTheTowersAndEnlargesTheCounter) {
    StagePlayWorld w;
    // No tower is placed here, so the warning is expected even with the counter at 0/0.
    w.enterStage();
    engine::SceneObject& v = warningVolume(w);
    EXPECT_EQ(w.text("NonBroken").text, "Break\nall the towers");
    EXPECT_EQ(w.text("TCount").colour, colours::Warning);
    EXPECT_EQ(w.text("TCount").fontSize, 140);
    // Moved away instead of destroyed, so that NonBrokenMess is still there to clear the text and
    // restore the counter.
    v.transform().setPosition({0, 0, 50});  // the wolf leaves it
    w.frames(1);
    EXPECT_EQ(w.text("NonBroken").text, "");
    EXPECT_EQ(w.text("TCount").colour, colours::Normal);
    EXPECT_EQ(w.text("TCount").fontSize, 120);
}

TEST(StageTowers, TheWarningIsJapaneseInTheBuiltInFontOnAJapaneseDevice) {
    StagePlayWorld w(engine::Language::Japanese);
    w.enterStage();
    warningVolume(w);
    EXPECT_EQ(w.text("NonBroken").text, "すべての塔を\n壊そう");
    EXPECT_EQ(w.text("NonBroken").font, "Arial.ttf");
}

TEST(StageTowers, AFoundWolfAlreadyOwnedIsGoneWhenTheStageStarts) {
    StagePlayWorld w;
    w.writeKey("Skin2", 1);
    // At 8 units ahead the standing wolf cannot touch it, so its absence can only come from the
    // saved "Skin2".
    w.enterStage([](engine::World& world) { world.place("FoundWolf", {0, 0, 8}, engine::kIdentityRotation); });
    w.frames(1);
    EXPECT_FALSE(w.isShown("FoundWolf"));
}

TEST(StageTowers, TouchingTheFoundWolfSavesTheFindAndRemovesIt) {
    StagePlayWorld w;
    // One unit ahead is close enough for contact without any stick input, and the two steps below
    // are enough for the find to be saved.
    w.enterStage([](engine::World& world) { world.place("FoundWolf", {0, 0, 1}, engine::kIdentityRotation); });
    ASSERT_TRUE(w.isShown("FoundWolf"));
    w.frames(2);
    EXPECT_EQ(w.key("InstaGet2"), 1);
    EXPECT_EQ(w.key("Skin2"), 0) << "owned only once taken on the new-wolf panel";
    EXPECT_FALSE(w.isShown("FoundWolf"));
    EXPECT_TRUE(w.sound(game::sources::NewWolf).isPlaying());
}

}  // namespace
