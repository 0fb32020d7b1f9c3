// The stage-advance rule applied by every stage clear and skip.
#include <gtest/gtest.h>

#include "engine/save/save.h"
#include "game/core/saved_counters.h"
#include "game/core/stage_advance.h"
#include "tests/support/temp_dir.h"

namespace {

// Values of the three save keys that decide which stage is played. With porm at 0 the normal run
// plays stage now; with 1 a replay plays stage mission.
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
    // A new store for each case, so no key carries over. The log is declared before the store
    // opened with it and is therefore destroyed after it.
    testing_support::TempDir dir;
    engine::DebugLog log;
    auto store = engine::SaveStore::open(dir.path(), log);
    store->writeInt("PorM", c.before.porm);
    store->writeInt("Now", c.before.now);
    store->writeInt("Mission", c.before.mission);
    game::advanceStage(*store, log);
    EXPECT_EQ(store->readInt("PorM"), c.after.porm) << c.what;
    EXPECT_EQ(store->readInt("Now"), c.after.now) << c.what;
    EXPECT_EQ(store->readInt("Mission"), c.after.mission) << c.what;
    // The stage to play next must follow the mode after the advance, not before. From {1, 5, 3} it
    // is Mission, 4; from {1, 5, 5} the mode has gone back to 0, so it is Now, 6.
    EXPECT_EQ(game::playedStage(*store), c.after.porm ? c.after.mission : c.after.now);
}

// The cases cover three branches. A normal run adds one to Now and leaves Mission alone. A replay
// of a stage other than Now adds one to Mission. A replay of the stage Now sets PorM to 0 and adds
// one to Now, with Mission left as it was.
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
    // Mission goes from 3 to 4 to 5 while Now stays at 5. The third advance finds both at 5, so it
    // ends the replay and moves Now to 6.
    for (int played : {3, 4, 5}) {
        EXPECT_EQ(game::playedStage(*store), played);
        game::advanceStage(*store, log);
    }
    EXPECT_EQ(store->readInt("PorM"), 0);
    EXPECT_EQ(store->readInt("Now"), 6);
    EXPECT_EQ(game::playedStage(*store), 6);
}

// Counters at the top of the integer range (an edited save) stay there
// instead of wrapping to a negative number, with one debug line each time.
TEST(StageAdvance, CountersAtTheTopOfTheRangeStayThere) {
    constexpr std::int32_t top = INT32_MAX;
    // In the second case Mission may still take its last step, from top - 1 to top. In the third
    // Now cannot grow, yet PorM must still go back to 0, or the player would stay in the replay.
    const std::vector<AdvanceCase> cases = {
        {"normal run", {0, top, 0}, {0, top, 0}},
        {"replay of another stage", {1, top, top - 1}, {1, top, top}},
        {"replay of the stage Now", {1, top, top}, {0, top, top}},
    };
    for (const AdvanceCase& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir dir;
        engine::DebugLog log;
        auto store = engine::SaveStore::open(dir.path(), log);
        store->writeInt("PorM", c.before.porm);
        store->writeInt("Now", c.before.now);
        store->writeInt("Mission", c.before.mission);
        game::advanceStage(*store, log);
        EXPECT_EQ(store->readInt("PorM"), c.after.porm);
        EXPECT_EQ(store->readInt("Now"), c.after.now);
        EXPECT_EQ(store->readInt("Mission"), c.after.mission);
    }
}

TEST(SavedCounters, AdditionsSaturateAtTheEndsOfTheRange) {
    struct Case {
        std::int32_t value, amount, sum;
    };
    // Covers both ends and plain sums. INT32_MAX - 5 plus 10 would land 5 past the top, so the
    // result is INT32_MAX; -5 plus -100 is in range and stays -105.
    for (const Case& c : {Case{5, 10, 15}, Case{INT32_MAX, 10, INT32_MAX}, Case{INT32_MAX - 5, 10, INT32_MAX},
                          Case{INT32_MIN, -1, INT32_MIN}, Case{-5, -100, -105}, Case{INT32_MAX, INT32_MAX, INT32_MAX}})
        EXPECT_EQ(game::saturatingAdd(c.value, c.amount), c.sum) << c.value << " + " << c.amount;

    testing_support::TempDir dir;
    engine::DebugLog log;
    auto store = engine::SaveStore::open(dir.path(), log);
    // Starts at 2147483644. Adding 2 gives 2147483646, which fits and must log nothing; adding 10
    // more would pass the top, so the key stops at 2147483647.
    store->writeInt("Coins", INT32_MAX - 3);
    game::addToKey(*store, log, "Coins", 2);
    EXPECT_TRUE(log.lines().empty());
    game::addToKey(*store, log, "Coins", 10);
    EXPECT_EQ(store->readInt("Coins"), INT32_MAX);
    // The message names the value held before the refused addition, not the one the key ends on.
    EXPECT_EQ(log.lines(), std::vector<std::string>{"Save key \"Coins\" stays at 2147483647: adding 10 to "
                                                    "2147483646 would leave the integer range"});
}

}  // namespace
