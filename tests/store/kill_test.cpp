// The kill test: pawdo-sim plays stage after stage and is killed with
// SIGKILL at random moments (a seeded sequence), as a phone kills a game in
// the background. After every kill the store must open as it was left: the
// file intact, "Now" and "Coins" never lower than before, and every clear
// whole: its coins saved together with its stage advance, never one alone;
// and the analytics file never tells of a clear the store does not hold.
//
// Kill moments are set by the run's own progress, not by the clock: a kill
// comes once the run has written a chosen number of JSON lines, a chosen
// pause after that or at its next line, whichever is first. So where the
// kills land in a run is the same on a fast machine and a loaded one.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "engine/save/sqlite_database.h"
#include "engine/save/save.h"
#include "tests/store/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

using store_tests::Clock;

constexpr int kKills = 40;
constexpr std::uint32_t kSeed = 20240607;
constexpr int kStagesKnownToClear = 6;  // stages 0 to 5 are cleared by the autopilot (their playtests)
constexpr int kStagesPerRun = 3;
constexpr int kLastStartingStage = kStagesKnownToClear - kStagesPerRun;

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

// The clears the analytics file tells of ("Clear0", "Clear1", ...).
int clearsLogged(const std::filesystem::path& data) {
    const std::string lines = store_tests::readWhole(data / "analytics.jsonl");
    int clears = 0;
    for (std::size_t at = lines.find("\"name\":\"Clear"); at != std::string::npos;
         at = lines.find("\"name\":\"Clear", at + 1))
        ++clears;
    return clears;
}

int clearsTold(const std::string& out) {
    int clears = 0;
    for (std::size_t at = out.find("\"result\":\"clear\""); at != std::string::npos;
         at = out.find("\"result\":\"clear\"", at + 1))
        ++clears;
    return clears;
}

// A whole run of the script, never killed: when each of its lines came in
// and when it ended, counted from its start.
struct Timeline {
    std::vector<Clock::duration> lineAt;
    Clock::duration end{};

    // Stretch `gap` runs from line `gap` (0: the start) to the next line
    // (past the last line: the end).
    Clock::duration gapStart(std::size_t gap) const { return gap == 0 ? Clock::duration{} : lineAt[gap - 1]; }
    Clock::duration gapEnd(std::size_t gap) const { return gap < lineAt.size() ? lineAt[gap] : end; }
};

// A run that is never killed, on a copy of the store at `from`, leaving
// its store at `to`; with a whole run of the script, its timeline.
Progress cleanRun(const std::filesystem::path& work, const std::string& script, const std::filesystem::path& from,
                  const std::filesystem::path& to, Timeline* timeline = nullptr) {
    if (std::filesystem::exists(from)) std::filesystem::copy(from, to, std::filesystem::copy_options::recursive);
    store_tests::SimProcess process(work, script, to, store_tests::Stdout::Pipe);
    const store_tests::SimRun run = process.wait();
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    if (timeline) {
        for (const Clock::time_point line : process.lineTimes()) timeline->lineAt.push_back(line - process.started());
        timeline->end = std::max(process.closed() - process.started(), timeline->gapStart(timeline->lineAt.size()));
    }
    std::string problem;
    const Progress after = readBack(to, problem);
    EXPECT_EQ(problem, "");
    return after;
}

struct Reference {
    std::map<std::int32_t, std::int32_t> coinsAt;   // the coins banked on reaching each stage
    std::map<std::int32_t, Timeline> runFrom;       // a whole run of the script from each saved stage
};

// From runs that are never killed: one stage per run up to the first
// whole run's end, then a whole run of the script from each stage a
// killed run can start at. Each leaves the store that later runs start
// from, and tells the coins banked at the stage it reaches.
Reference reference(const std::filesystem::path& work) {
    auto at = [&](int stage) { return work / ("stage-" + std::to_string(stage)); };
    Reference found;
    found.coinsAt[0] = 0;
    for (int stage = 0; stage + 1 < kStagesPerRun; ++stage) {
        const Progress after = cleanRun(work, "start\nstart SampleScene\nautopilot\n", at(stage), at(stage + 1));
        EXPECT_EQ(after.now, stage + 1) << "the autopilot clears stage " << stage;
        found.coinsAt[after.now] = after.coins;
    }
    for (int stage = 0; stage <= kLastStartingStage; ++stage) {
        const Progress after = cleanRun(work, kScript, at(stage), at(stage + kStagesPerRun), &found.runFrom[stage]);
        EXPECT_EQ(after.now, stage + kStagesPerRun) << "the autopilot clears stages from " << stage;
        found.coinsAt[after.now] = after.coins;
    }
    return found;
}

// Where a kill comes: once `lines` lines are in, `pause` later or at the
// next line, whichever is first.
struct KillPoint {
    std::size_t lines = 0;
    Clock::duration pause{};
};

// Half the kills fall at a moment of the timed run, so the long stretches
// (launch, opening the store, writes at a clear or a restart) take their
// share by length; the other half at any line alike, whatever the timing,
// so play between saves and every stage are always covered.
KillPoint choose(const Timeline& timeline, std::mt19937& random) {
    using Micro = std::chrono::microseconds;
    auto micros = [&](Clock::duration upTo) {
        return Micro(std::uniform_int_distribution<std::int64_t>(
            0, std::chrono::duration_cast<Micro>(upTo).count())(random));
    };
    const bool byTime = std::uniform_int_distribution<int>(0, 1)(random) == 0;
    if (byTime) {
        const Clock::duration at = micros(timeline.end);
        const auto gap = static_cast<std::size_t>(
            std::upper_bound(timeline.lineAt.begin(), timeline.lineAt.end(), at) - timeline.lineAt.begin());
        return {gap, at - timeline.gapStart(gap)};
    }
    const auto gap = std::uniform_int_distribution<std::size_t>(0, timeline.lineAt.size())(random);
    return {gap, micros(timeline.gapEnd(gap) - timeline.gapStart(gap))};
}

TEST(KillTest, ARunKilledAtAnyMomentNeverLosesOrSplitsAClear) {
    testing_support::TempDir work;
    const Reference known = reference(work.path());
    ASSERT_EQ(known.coinsAt.size(), static_cast<std::size_t>(kStagesKnownToClear + 1));
    ASSERT_EQ(known.runFrom.size(), static_cast<std::size_t>(kLastStartingStage + 1));

    std::mt19937 random(kSeed);
    const std::filesystem::path data = work.path() / "killed";
    Progress before;
    int killedMidway = 0;
    int advanced = 0;  // runs that banked at least one clear before they died
    for (int kill = 0; kill < kKills; ++kill) {
        if (before.now > kLastStartingStage) {  // played through: a new player
            std::filesystem::remove_all(data);
            before = {};
        }
        const KillPoint point = choose(known.runFrom.at(before.now), random);
        SCOPED_TRACE("kill " + std::to_string(kill) + " from stage " + std::to_string(before.now) + " after line " +
                     std::to_string(point.lines));
        store_tests::SimProcess process(work.path(), kScript, data, store_tests::Stdout::Pipe);
        if (process.readLines(point.lines)) process.readLines(point.lines + 1, point.pause);
        process.kill();
        const store_tests::SimRun run = process.wait();
        if (run.signal == SIGKILL) ++killedMidway;

        std::string problem;
        const Progress after = readBack(data, problem);
        EXPECT_EQ(problem, "") << "the store opens cleanly after a kill";
        EXPECT_GE(after.now, before.now) << "\"Now\" never goes back";
        EXPECT_GE(after.coins, before.coins) << "\"Coins\" never go back";
        const auto whole = known.coinsAt.find(after.now);
        ASSERT_NE(whole, known.coinsAt.end()) << "Now " << after.now;
        EXPECT_EQ(after.coins, whole->second)
            << "a clear's coins come with its stage advance (Now " << after.now << ")";
        // A clear is saved before the run tells of it; a kill may come
        // between the two, never later.
        const int told = clearsTold(run.out);
        EXPECT_GE(after.now - before.now, told) << "a clear the run told of is kept";
        EXPECT_LE(after.now - before.now, told + 1) << "no clear is saved that was not played";
        // A clear's event goes to the file after the commit that saves it.
        EXPECT_LE(clearsLogged(data), after.now) << "every logged clear is saved";
        if (after.now > before.now) ++advanced;
        before = after;
    }
    RecordProperty("killedMidway", killedMidway);
    RecordProperty("advanced", advanced);
    EXPECT_GE(killedMidway, kKills / 4) << "runs are killed before they end, not only after";
    EXPECT_GE(advanced, kKills / 8) << "kills also come after clears were saved";
}

}  // namespace
