// What a person running pawdo-sim sees of the save store: every store
// message on stderr and in the JSON lines, those written while the app was
// being built and the last one at exit included, a clean end when the
// last commit fails, and a run on a save another copy owns writing nothing.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/save/sqlite_database.h"
#include "engine/save/save.h"
#include "tests/store/sim_process.h"
#include "tests/support/temp_dir.h"

namespace {

using store_tests::runSim;
using store_tests::SimRun;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

TEST(StoreMessages, AFailingLastCommitIsToldAndTheRunEndsCleanly) {
    testing_support::TempDir work;
    const std::filesystem::path data = work.path() / "data";
    {
        engine::DebugLog log;
        engine::SaveStore::open(data, log)->writeInt("Coins", 5);
    }
    engine::SqliteDatabase other(data / "save.db");  // another program holds the write lock throughout
    other.exec("BEGIN IMMEDIATE");

    const SimRun run = runSim(work.path(), "start\nexpect-key Coins 5\nsteps 5\n", data);
    EXPECT_EQ(run.signal, 0) << run.err;
    EXPECT_EQ(run.exitCode, 0) << run.err;
    for (const std::string& output : {run.out, run.err}) {
        EXPECT_TRUE(has(output, "Save store: cannot write to " + (data / "save.db").string())) << output;
        EXPECT_TRUE(has(output, "writes not saved")) << output;
    }
}

TEST(StoreMessages, ADamagedSaveFoundAtLaunchIsTold) {
    testing_support::TempDir work;
    const std::filesystem::path data = work.path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "save.db") << std::string(3000, 'x');

    const SimRun run = runSim(work.path(), "start\nexpect-key Coins 0\n", data);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string said = "Save store: " + (data / "save.db").string() + " is damaged";
    EXPECT_TRUE(has(run.out, "{\"type\":\"debug\",\"line\":\"" + said)) << run.out;
    EXPECT_TRUE(has(run.err, said)) << run.err;
}

TEST(StoreMessages, ADamagedSaveFoundByASetBeforeTheStartIsTold) {
    testing_support::TempDir work;
    const std::filesystem::path data = work.path() / "data";
    std::filesystem::create_directories(data);
    std::ofstream(data / "save.db") << std::string(3000, 'x');

    const SimRun run = runSim(work.path(), "set Now 2\nstart\nexpect-key Now 2\n", data);
    EXPECT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(has(run.out, " is damaged")) << run.out;
    EXPECT_TRUE(has(run.err, " is damaged")) << run.err;
}

// One running copy owns a save: a run on a data folder another copy holds
// shows its progress, says so and writes nothing; once that copy quits, the
// next run owns the save.
TEST(StoreMessages, ARunOnASaveAnotherCopyOwnsWritesNothing) {
    testing_support::TempDir work;
    const std::filesystem::path data = work.path() / "data";
    const std::string script = "start\nexpect-key Coins 5\nset Coins 99\nsteps 60\nexpect-key Coins 99\n";
    engine::DebugLog log;
    auto owner = engine::SaveStore::open(data, log);
    owner->writeInt("Coins", 5);
    owner->commit();

    const SimRun second = runSim(work.path(), script, data);
    EXPECT_EQ(second.exitCode, 0) << second.out << second.err;
    const std::string said = "Save store: " + (data / "save.db").string() + " is in use by another copy of the game";
    EXPECT_TRUE(has(second.err, said)) << second.err;
    EXPECT_TRUE(has(second.out, "{\"type\":\"debug\",\"line\":\"" + said)) << second.out;
    owner.reset();
    EXPECT_EQ(engine::SqliteDatabase(data / "save.db").queryText("SELECT value FROM save_values WHERE key = 'Coins'"),
              "5")
        << "the owner's progress stands";

    const SimRun next = runSim(work.path(), script, data);
    EXPECT_EQ(next.exitCode, 0) << next.out << next.err;
    EXPECT_FALSE(has(next.err, "in use")) << next.err;
    EXPECT_EQ(engine::SqliteDatabase(data / "save.db").queryText("SELECT value FROM save_values WHERE key = 'Coins'"),
              "99");
}

}  // namespace
