// The stage-advance rule applied by every stage clear and skip.
#include <gtest/gtest.h>

#include "engine/save/save_store.h"
#include "game/core/stage_advance.h"
#include "tests/support/temp_dir.h"

namespace {

struct Keys {
    int porm, now, mission;
};

struct AdvanceCase {
    const char* what;
    Keys before;
    Keys after;
};

class StageAdvance : public testing::TestWithParam<AdvanceCase> {};

TEST_P(StageAdvance, FollowsThePlayMode) {
    const AdvanceCase& c = GetParam();
    testing_support::TempDir dir;
    engine::DebugLog log;
    auto store = engine::SaveStore::open(dir.path(), log);
    store->writeInt("PorM", c.before.porm);
    store->writeInt("Now", c.before.now);
    store->writeInt("Mission", c.before.mission);
    game::advanceStage(*store);
    EXPECT_EQ(store->readInt("PorM"), c.after.porm) << c.what;
    EXPECT_EQ(store->readInt("Now"), c.after.now) << c.what;
    EXPECT_EQ(store->readInt("Mission"), c.after.mission) << c.what;
    EXPECT_EQ(game::playedStage(*store), c.after.porm ? c.after.mission : c.after.now);
}

INSTANTIATE_TEST_SUITE_P(
    PlayModes, StageAdvance,
    testing::Values(AdvanceCase{"normal run", {0, 0, 0}, {0, 1, 0}},
                    AdvanceCase{"normal run keeps an old mission", {0, 4, 2}, {0, 5, 2}},
                    AdvanceCase{"replay of 3 while Now is 5", {1, 5, 3}, {1, 5, 4}},
                    AdvanceCase{"replay of 4 while Now is 5", {1, 5, 4}, {1, 5, 5}},
                    AdvanceCase{"replay of the stage Now returns to the normal run", {1, 5, 5}, {0, 6, 5}}));

TEST(StageAdvance, AWalkThroughReplaysEndsInTheNormalRun) {
    testing_support::TempDir dir;
    engine::DebugLog log;
    auto store = engine::SaveStore::open(dir.path(), log);
    store->writeInt("Now", 5);
    store->writeInt("PorM", 1);
    store->writeInt("Mission", 3);
    for (int played : {3, 4, 5}) {
        EXPECT_EQ(game::playedStage(*store), played);
        game::advanceStage(*store);
    }
    EXPECT_EQ(store->readInt("PorM"), 0);
    EXPECT_EQ(store->readInt("Now"), 6);
    EXPECT_EQ(game::playedStage(*store), 6);
}

}  // namespace
