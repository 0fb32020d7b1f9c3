// First-run initialisation on the shipped Home scene and on fixture lists.
#include <gtest/gtest.h>

#include "engine/save/save.h"
#include "game/core/syokai.h"
#include "tests/support/game_world_fixture.h"

namespace {

using testing_support::GameWorldFixture;

// Runs game::Syokai on a real game world and checks what it leaves in the save store and the log.
// A whole start of the Home scene shows the first run, while Launch adds one more component whose
// lists a test can choose. What links the runs is the saved "WolfCount": wolves numbered from it
// up to the length of the lists get base stats, and the count is then set to that length. A test
// that prepares keys has to write them after building Launch, because its constructor starts Home,
// which fills the store, and before run(), which lets the component read it.
const int kSpeed[] = {100, 110, 105, 115, 120, 110, 125, 130, 140};
// Entry n belongs to wolf n, so the three tables must keep the same length and order.
const int kPower[] = {100, 100, 120, 120, 130, 150, 130, 140, 150};
const int kLife[] = {100, 110, 110, 120, 120, 140, 130, 150, 150};

// Builds a wolf's save key from its number with nothing between them: key("Speed", 3) is "Speed3".
std::string key(const char* prefix, int n) { return prefix + std::to_string(n); }

TEST(Syokai, FirstRunWritesEveryWolfsBaseStatsAndOwnsOnlyWolfZero) {
    GameWorldFixture app;
    engine::World& world = app.start("Home");
    engine::SaveStore& store = world.store();
    for (int n = 0; n < 9; ++n) {
        EXPECT_EQ(store.readInt(key("Speed", n)), kSpeed[n]) << n;
        EXPECT_EQ(store.readInt(key("Power", n)), kPower[n]) << n;
        EXPECT_EQ(store.readInt(key("Life", n)), kLife[n]) << n;
        EXPECT_EQ(store.readInt(key("Level", n)), 1) << n;
        // Only wolf 0 is owned after a first run; the others are written as 0.
        EXPECT_EQ(store.readInt(key("Skin", n)), n == 0 ? 1 : 0) << n;
    }
    EXPECT_EQ(store.readInt("WolfCount"), 9);
    EXPECT_EQ(store.readInt("Syokai"), 1);
    EXPECT_EQ(store.readInt("Skin"), 0) << "the selected wolf is not an owned flag";
    std::vector<std::string> logged;
    for (int speed : kSpeed) logged.push_back(std::to_string(speed));
    // The home screen's other components write their own lines after these.
    const std::vector<std::string>& lines = world.log().lines();
    // Ends the test here when the log is too short, because the range built below would otherwise
    // reach past its last line.
    ASSERT_GE(lines.size(), logged.size());
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + static_cast<long>(logged.size())), logged)
        << "each wolf's speed is read back and logged, first";
}

// Runs the component's start on a store prepared as an earlier version left it.
struct Launch {
    GameWorldFixture app;
    game::Syokai* syokai = nullptr;

    // Takes the first `wolves` entries of each table, at most 9, the tables' length. Home has
    // already run by then, so the store starts with nine initialised wolves and "WolfCount" at 9.
    explicit Launch(int wolves) {
        app.start("Home");
        engine::World& world = *app.world;
        engine::SceneObject& object = world.createObject("Later");
        // Hidden before the component is added, so its start waits until run() shows the object,
        // when the lists and keys are ready.
        object.setShown(false);
        syokai = &object.addComponent<game::Syokai>();
        syokai->SpeedList.assign(kSpeed, kSpeed + wolves);
        syokai->PowerList.assign(kPower, kPower + wolves);
        syokai->LifeList.assign(kLife, kLife + wolves);
    }
    void run() {
        syokai->object().setShown(true);
        app.world->runSceneStarts();
    }
    engine::SaveStore& store() { return app.world->store(); }
};

TEST(Syokai, ALaunchAfterTheListsGrewAddsOnlyTheNewWolvesNotOwned) {
    Launch launch(9);
    engine::SaveStore& store = launch.store();
    // Home left 9 here. With 7 saved and nine entries in the lists, wolves 7 and 8 count as new.
    store.writeInt("WolfCount", 7);
    // Differs from the table's 115, so a mistaken second initialisation of wolf 3 would show.
    store.writeInt("Speed3", 135);  // levelled up earlier
    store.writeInt("Level3", 5);
    // Clears what Home wrote for wolf 8, so the values expected below can only come from this run.
    store.writeInt("Speed8", 0);
    store.writeInt("Level8", 0);
    launch.run();
    EXPECT_EQ(store.readInt("Speed3"), 135);
    EXPECT_EQ(store.readInt("Level3"), 5);
    for (int n : {7, 8}) {
        EXPECT_EQ(store.readInt(key("Speed", n)), kSpeed[n]);
        EXPECT_EQ(store.readInt(key("Level", n)), 1);
        EXPECT_EQ(store.readInt(key("Skin", n)), 0);
    }
    EXPECT_EQ(store.readInt("WolfCount"), 9);
    // The component's count keeps the number read at its start, not the 9 it saves afterwards.
    EXPECT_EQ(launch.syokai->count, 7);
    EXPECT_EQ(launch.syokai->Syote, 1);
}

TEST(Syokai, ALaunchWithShorterListsInitialisesNothingAndLowersTheCount) {
    Launch launch(8);
    engine::SaveStore& store = launch.store();
    // The table has 130 for wolf 7, so 999 survives only if that wolf is left alone.
    store.writeInt("Speed7", 999);
    launch.run();
    EXPECT_EQ(store.readInt("Speed7"), 999);
    // Home saved 9 and the lists hold 8, so there is no new wolf, yet the saved count still
    // follows the lists down.
    EXPECT_EQ(store.readInt("WolfCount"), 8);
}

TEST(Syokai, EveryStartClearsTheRetryCounter) {
    GameWorldFixture app;
    app.start("Home");
    app.world->store().writeInt("Reload", 2);
    app.steps(1);
    app.start("Home");  // a later launch: "Syokai" is 1
    EXPECT_EQ(app.world->store().readInt("Reload"), 0);
    EXPECT_EQ(app.world->store().readInt("Syokai"), 1);
    // 100 is wolf 0's speed, the first line a first run logs, so its absence shows that no wolf
    // was initialised on this start.
    EXPECT_FALSE(app.world->log().contains("100")) << "nothing is initialised again";
}

TEST(Syokai, ListsOfUnequalLengthInitialiseOnlyWhatAllThreeDescribe) {
    Launch launch(9);
    // The shortest list sets the limit: with lengths 9, 9 and 8 and a saved count of 7, only wolf
    // 7 is new, and the count ends at 8 instead of 9.
    launch.syokai->LifeList.resize(8);
    engine::SaveStore& store = launch.store();
    store.writeInt("WolfCount", 7);
    launch.run();
    EXPECT_EQ(store.readInt("Speed7"), kSpeed[7]);
    EXPECT_EQ(store.readInt("WolfCount"), 8);
    EXPECT_TRUE(launch.app.world->log().contains(
        "Syokai on \"Later\": SpeedList, PowerList and LifeList have 9, 9 and 8 entries; initialising 8 wolves"));
}

// A damaged or edited save: a negative count is read as 0, so every wolf is
// initialised again and no key with a negative wolf number is ever written.
TEST(Syokai, ANegativeWolfCountIsReadAsZero) {
    for (const std::int32_t saved : {-1, -9, INT32_MIN}) {
        SCOPED_TRACE(saved);
        Launch launch(9);
        engine::SaveStore& store = launch.store();
        store.writeInt("WolfCount", saved);
        launch.run();
        EXPECT_EQ(launch.syokai->count, 0);
        EXPECT_EQ(store.readInt("WolfCount"), 9);
        EXPECT_EQ(store.readInt("Speed8"), kSpeed[8]);
        // A wolf number below zero would put a minus sign in the key, as in "Speed-1", so
        // searching all the keys for one finds any such write.
        for (const engine::SaveEntry& entry : store.entries())
            EXPECT_EQ(entry.key.find('-'), std::string::npos) << entry.key;
        EXPECT_TRUE(launch.app.world->log().contains("Syokai: \"WolfCount\" reads " + std::to_string(saved) +
                                                      "; taken as 0"));
    }
}

}  // namespace
