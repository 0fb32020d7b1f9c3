// The kill test: pawdo-sim plays stage after stage and is killed with
// SIGKILL at random moments (a seeded sequence), as a phone kills a game in
// the background. After every kill the store must open as it was left: the
// file intact, "Now" and "Coins" never lower than before, and every clear
// whole: its coins saved together with its stage advance, never one alone.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <map>
#include <random>
#include <string>
#include <thread>

#include "engine/save/internal/sqlite_database.h"
#include "engine/save/save.h"
#include "tests/store/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kKills = 40;
constexpr std::uint32_t kSeed = 20240607;
constexpr int kStagesKnownToClear = 6;  // stages 0 to 5 are cleared by the autopilot (their playtests)
constexpr int kStagesPerRun = 3;

// Each run launches the app as a player would and plays on from the saved
// stage; a restart mid-way opens the store again, so kills also land in
// opening and first-run writes.
const std::string kScript =
    "start\n"
    "start SampleScene\nautopilot\n"
    "start SampleScene\nautopilot\n"
    "start SampleScene\nautopilot\n";

struct Progress {
    std::int32_t now = 0;
    std::int32_t coins = 0;
};

// Opens the store the way the game does, after checking the file whole.
Progress readBack(const std::filesystem::path& data, std::string& problem) {
    if (std::filesystem::exists(data / "save.db")) {
        engine::SqliteDatabase db(data / "save.db");
        const std::string check = db.queryText("PRAGMA integrity_check");
        if (check != "ok") problem = "integrity_check: " + check;
    }
    engine::DebugLog log;
    auto store = engine::SaveStore::open(data, log);
    for (const engine::SaveMessage& message : store->messages()) problem += message.line;
    return {store->readInt("Now"), store->readInt("Coins")};
}

// The coins a whole run of clears has banked when it reaches each stage,
// from runs that are never killed: one stage per run.
std::map<std::int32_t, std::int32_t> coinsAtEachStage(const std::filesystem::path& work) {
    const std::filesystem::path data = work / "reference";
    std::map<std::int32_t, std::int32_t> coinsAt{{0, 0}};
    for (int stage = 0; stage < kStagesKnownToClear; ++stage) {
        const store_tests::SimRun run = store_tests::runSim(work, "start\nstart SampleScene\nautopilot\n", data);
        EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
        std::string problem;
        const Progress after = readBack(data, problem);
        EXPECT_EQ(problem, "");
        EXPECT_EQ(after.now, stage + 1) << "the autopilot clears stage " << stage;
        coinsAt[after.now] = after.coins;
    }
    return coinsAt;
}

// How long a whole run of the script takes here, never killed.
Clock::duration runLength(const std::filesystem::path& work) {
    const Clock::time_point began = Clock::now();
    const store_tests::SimRun run = store_tests::runSim(work, kScript, work / "timed");
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    return Clock::now() - began;
}

TEST(KillTest, ARunKilledAtAnyMomentNeverLosesOrSplitsAClear) {
    testing_support::TempDir work;
    const std::map<std::int32_t, std::int32_t> coinsAt = coinsAtEachStage(work.path());
    ASSERT_EQ(coinsAt.size(), static_cast<std::size_t>(kStagesKnownToClear + 1));

    std::mt19937 random(kSeed);
    // Kills fall anywhere in a run's length, so a few runs end by themselves;
    // each of those shortens the span a little, should the machine have
    // sped up since the run was timed.
    std::int64_t longest = std::chrono::duration_cast<std::chrono::microseconds>(runLength(work.path())).count();

    const std::filesystem::path data = work.path() / "killed";
    Progress before;
    int killedMidway = 0;
    int advanced = 0;  // runs that banked at least one clear before they died
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        if (before.now > kStagesKnownToClear - kStagesPerRun) {  // played through: a new player
            std::filesystem::remove_all(data);
            before = {};
        }
        store_tests::SimProcess process(work.path(), kScript, data);
        std::this_thread::sleep_for(
            std::chrono::microseconds(std::uniform_int_distribution<std::int64_t>(0, longest)(random)));
        process.kill();
        const store_tests::SimRun run = process.wait();
        if (run.signal == SIGKILL) ++killedMidway; else longest = longest * 9 / 10;

        std::string problem;
        const Progress after = readBack(data, problem);
        EXPECT_EQ(problem, "") << "the store opens cleanly after a kill";
        EXPECT_GE(after.now, before.now) << "\"Now\" never goes back";
        EXPECT_GE(after.coins, before.coins) << "\"Coins\" never go back";
        const auto whole = coinsAt.find(after.now);
        ASSERT_NE(whole, coinsAt.end()) << "Now " << after.now;
        EXPECT_EQ(after.coins, whole->second)
            << "a clear's coins come with its stage advance (Now " << after.now << ")";
        if (after.now > before.now) ++advanced;
        before = after;
    }
    RecordProperty("killedMidway", killedMidway);
    RecordProperty("advanced", advanced);
    EXPECT_GE(killedMidway, kKills / 4) << "runs are killed before they end, not only after";
    EXPECT_GE(advanced, kKills / 8) << "kills also come after clears were saved";
}

}  // namespace
