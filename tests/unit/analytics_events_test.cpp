// Analytics: names with a number, and the desktop adapter that appends each
// event to the analytics file once the save holds what came before it, and
// keeps it in memory too.
#include <filesystem>
#include <fstream>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/save/sqlite_database.h"
#include "engine/save/save.h"
#include "engine/services/analytics/analytics_file.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "game/game_world.h"
#include "game/services/analytics_events.h"
#include "tests/support/temp_dir.h"

namespace {

using testing::ElementsAre;

// Checks how event names are built and how logged events travel to two places: a record in memory
// that lasts as long as its world, and a file in the data directory that lasts across restarts.
// The tests log through a game world or directly through the file adapter, then read both sides
// back and compare them. The failure cases cover a file that cannot be opened for writing and a
// file with a line that cannot be read.
TEST(AnalyticsEvents, ANumberIsAppendedInDecimalWithoutSeparatorOrLeadingZeros) {
    namespace ev = game::events;
    // The cases cover the edges of the format: 0 keeps its single digit, and 10 and 100 keep their
    // trailing zeros.
    struct Case { std::string name; const char* expected; };
    for (const Case& c : {Case{ev::withNumber("Clear", 12), "Clear12"}, Case{ev::start(0), "Start0"},
                          Case{ev::fail(7), "Fail7"}, Case{ev::restart(10), "Restart10"},
                          Case{ev::startWatchSkip(7), "StartWatchSkip7"}, Case{ev::skip(3), "Skip3"},
                          Case{ev::startWatchSP(100), "StartWatchSP100"}, Case{ev::startH(2), "StartH2"},
                          Case{ev::failH(1), "FailH1"}, Case{ev::clearH(5), "ClearH5"},
                          Case{ev::restartH(4), "RestartH4"}, Case{ev::buySkin(8), "BuySkin8"},
                          Case{ev::cannotBuySkin(0), "CannotBuySkin0"}, Case{ev::luSkin(3), "LUSkin3"},
                          Case{ev::dr(2), "DR2"}})
        EXPECT_EQ(c.name, c.expected);
}

// Two worlds made one after the other with the same data directory stand for a restart of the
// game: they share the analytics file but not the record in memory.
std::unique_ptr<engine::World> gameWorld(const std::filesystem::path& dataDir) {
    return game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir, 1, engine::Language::English});
}

// Keeps the order of the lines and repeats any duplicates, so the result can be compared with the
// exact sequence of logged events.
std::vector<std::string> namesInFile(const std::filesystem::path& file) {
    std::vector<std::string> names;
    for (const engine::AnalyticsLine& line : engine::readAnalyticsFile(file)) names.push_back(line.name);
    return names;
}

TEST(AnalyticsEvents, EveryEventIsAppendedToTheFileAndKeptInMemoryAcrossRestarts) {
    testing_support::TempDir dataDir;
    const std::filesystem::path file = dataDir.path() / "analytics.jsonl";
    const std::int64_t before = engine::wallClockMillis();
    {
        auto world = gameWorld(dataDir.path());
        game::events::log(*world, game::events::start(3));
        game::events::log(*world, game::events::Like);
        EXPECT_THAT(engine::analyticsRecord(*world)->events(), ElementsAre("Start3", "Like"));
        world->tick(0.02f);
        EXPECT_THAT(namesInFile(file), ElementsAre("Start3", "Like")) << "written at the tick's end, not at exit";
    }
    auto restarted = gameWorld(dataDir.path());
    game::events::log(*restarted, game::events::Dislike);
    EXPECT_THAT(engine::analyticsRecord(*restarted)->events(), ElementsAre("Dislike"));
    restarted->tick(0.02f);
    EXPECT_THAT(namesInFile(file), ElementsAre("Start3", "Like", "Dislike")) << "appended, never rewritten";
    for (const engine::AnalyticsLine& line : engine::readAnalyticsFile(file)) {
        EXPECT_GE(line.time, before);
        EXPECT_LE(line.time, engine::wallClockMillis());
    }
    std::ifstream in(file);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.substr(0, 8), "{\"time\":");
    EXPECT_NE(first.find(",\"name\":\"Start3\"}"), std::string::npos) << first;
}

// A reward's line never runs ahead of its coins: it is written after the
// commit that saves them, and while commits fail it waits for the one that
// goes through. Events whose writes are never saved are never written.
TEST(AnalyticsEvents, AnEventReachesTheFileOnlyAfterTheWritesBeforeItAreSaved) {
    testing_support::TempDir dataDir;
    const std::filesystem::path file = dataDir.path() / "analytics.jsonl";
    auto world = gameWorld(dataDir.path());
    engine::SaveStore& store = world->store();
    std::vector<std::string> inFileAtCommit{"not committed"};
    store.onCommitted([&] { inFileAtCommit = namesInFile(file); });
    auto reward = [&](std::int32_t coins) {
        store.writeInt("Coins", coins);
        game::events::log(*world, game::events::withNumber("Reward", coins));
        world->tick(0.02f);
    };

    reward(10);
    EXPECT_THAT(inFileAtCommit, ElementsAre()) << "the commit comes first";
    EXPECT_THAT(namesInFile(file), ElementsAre("Reward10"));

    auto other = std::make_unique<engine::SqliteDatabase>(store.file());
    other->exec("BEGIN IMMEDIATE");  // another program holds the write lock: commits fail
    reward(20);
    EXPECT_TRUE(store.hasPendingWrites());
    EXPECT_THAT(namesInFile(file), ElementsAre("Reward10")) << "its coins are not saved yet";
    other.reset();
    world->tick(0.02f);
    EXPECT_FALSE(store.hasPendingWrites());
    EXPECT_THAT(namesInFile(file), ElementsAre("Reward10", "Reward20"));

    other = std::make_unique<engine::SqliteDatabase>(store.file());
    other->exec("BEGIN IMMEDIATE");
    reward(30);
    world.reset();  // closing: the last commit fails too
    EXPECT_THAT(namesInFile(file), ElementsAre("Reward10", "Reward20")) << "a reward whose coins were lost";
    EXPECT_EQ(engine::SqliteDatabase(file.parent_path() / "save.db")
                  .queryText("SELECT value FROM save_values WHERE key = 'Coins'"),
              "20");
}

TEST(AnalyticsEvents, AFileThatCannotBeWrittenLeavesOneDebugLineAndTheRecord) {
    testing_support::TempDir dataDir;
    const std::filesystem::path file = dataDir.path() / "analytics.jsonl";
    std::filesystem::create_directory(file);  // a directory in the file's place
    engine::DebugLog log;
    engine::JsonLinesAnalytics analytics(file, log);
    analytics.logEvent("Start1");
    analytics.logEvent("Clear1");
    // Two events fail to be written but only one line is logged, so a lasting problem does not
    // fill the debug log.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines()[0].find(file.string()), std::string::npos) << log.lines()[0];
    // Both events are still in the record, so keeping them in memory does not depend on the write
    // succeeding.
    EXPECT_THAT(analytics.record().events(), ElementsAre("Start1", "Clear1"));
}

TEST(AnalyticsEvents, ABrokenLineOfTheFileIsReportedWithItsPlace) {
    // A truncated line, and a time beyond the range of a double (which the
    // JSON library reports apart from its parse errors).
    for (const char* broken : {"{\"time\":2,\"na", "{\"time\":1e999,\"name\":\"Clear1\"}"}) {
        testing_support::TempDir dataDir;
        const std::filesystem::path file = dataDir.path() / "analytics.jsonl";
        std::ofstream(file) << "{\"time\":1,\"name\":\"Start1\"}\n" << broken;
        try {
            engine::readAnalyticsFile(file);
            // Reached only when reading did not throw. An exception of another type is not caught
            // here and fails the test as well.
            ADD_FAILURE() << "a broken line is an error: " << broken;
        } catch (const engine::AnalyticsFileError& e) {
            EXPECT_NE(std::string(e.what()).find("analytics.jsonl line 2"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
