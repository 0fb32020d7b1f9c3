// Every way the desktop game ends, played on the test's X display (run
// under xvfb-run): asked to stop by a signal or through its window, the
// game commits its save and exits 0; crashed, it leaves a report and a save
// that opens whole, and the next start tells the player where the report is.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/device/debug_log.h"
#include "engine/save/save.h"
#include "tests/desktop/ends/game_process.h"

namespace ends_tests {
namespace {

namespace fs = std::filesystem;

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class Ends : public testing::Test {
protected:
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(test->test_suite_name()) + "." + test->name();
        for (char& c : name) c = c == '/' ? '_' : c;
        work_ = fs::path(WORK_DIR) / name;
        fs::remove_all(work_);
        fs::create_directories(data());
    }
    fs::path data() const { return work_ / "data"; }
    fs::path work() const { return work_; }

    // The game in its window until its log says it is playing.
    unsigned long waitUntilPlaying() {
        const unsigned long window = x_.findGameWindow();
        for (int i = 0; i < 600 && !has(readFile(data() / "pawdo.log"), " started: "); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::this_thread::sleep_for(std::chrono::seconds(1));  // a few ticks in
        return window;
    }

    // What the save holds, opened as the next start would; the store's
    // messages (a damaged or unreadable file) in `said`.
    std::vector<engine::SaveEntry> openSave(std::string& said) {
        engine::DebugLog log;
        const auto store = engine::SaveStore::open(data(), log);
        for (const engine::SaveMessage& message : store->messages()) said += message.line + "\n";
        return store->entries();
    }

    XClient x_;
    fs::path work_;
};

// --- asked to stop ----------------------------------------------------------

enum class Way { Signal, CloseButton, WindowDestroyed, ClientKilled };

struct StopCase {
    const char* name;
    Way way;
    int signal;
    const char* logged;  // the log's line about why it stopped
};

// Test listings name the case.
void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

void stop(XClient& x, unsigned long window, pid_t pid, const StopCase& c) {
    switch (c.way) {
        case Way::Signal: ::kill(pid, c.signal); break;
        case Way::CloseButton: x.askToClose(window); break;
        case Way::WindowDestroyed: x.destroy(window); break;
        case Way::ClientKilled: x.killClientOf(window); break;
    }
}

class Stops : public Ends, public testing::WithParamInterface<StopCase> {};

TEST_P(Stops, TheSaveIsCommittedAndTheGameExitsZero) {
    GameProcess game(work(), {"--data-dir", data().string()});
    const unsigned long window = waitUntilPlaying();
    ASSERT_NE(window, 0u) << "the game's window never showed";
    stop(x_, window, game.pid(), GetParam());
    const GameEnd end = game.wait();
    EXPECT_EQ(end.signal, 0) << end.err;
    EXPECT_EQ(end.exitCode, 0) << end.err;
    const std::string log = readFile(data() / "pawdo.log");
    EXPECT_TRUE(has(log, GetParam().logged)) << log;
    std::string said;
    EXPECT_FALSE(openSave(said).empty()) << "the first run's keys are not in the save";
    EXPECT_EQ(said, "") << "the save does not open whole";
}

INSTANTIATE_TEST_SUITE_P(
    EveryWay, Stops,
    testing::Values(StopCase{"sigterm", Way::Signal, SIGTERM, "stopping: the game was asked to stop (SIGTERM)"},
                    StopCase{"sigint", Way::Signal, SIGINT, "stopping: the game was asked to stop (SIGINT)"},
                    StopCase{"sighup", Way::Signal, SIGHUP, "stopping: the game was asked to stop (SIGHUP)"},
                    StopCase{"close_button", Way::CloseButton, 0, "stopping: the window was closed"},
                    StopCase{"window_destroyed", Way::WindowDestroyed, 0, "stopping: the X server destroyed the window"},
                    StopCase{"client_killed", Way::ClientKilled, 0, "the X server closed the connection; the save "}),
    [](const testing::TestParamInfo<StopCase>& one) { return std::string(one.param.name); });

// --- crashed ----------------------------------------------------------------

struct CrashCase {
    const char* kind;  // --crash-for-test
    int signal;        // what ends the process
    const char* said;  // in the report
};

// Test listings name the case.
void PrintTo(const CrashCase& c, std::ostream* out) { *out << c.kind; }

class Crashes : public Ends, public testing::WithParamInterface<CrashCase> {};

std::vector<fs::path> reportsIn(const fs::path& dir) {
    std::vector<fs::path> reports;
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().rfind("crash-", 0) == 0 && entry.path().extension() == ".txt")
            reports.push_back(entry.path());
    return reports;
}

TEST_P(Crashes, LeaveAReportAndASaveThatOpensWhole) {
    const fs::path script = work() / "stage.txt";
    std::ofstream(script) << "start\nset Coins 77\nstart SampleScene\nsteps 30\n";
    GameProcess game(work(), {"--script", script.string(), "--data-dir", data().string(), "--crash-for-test",
                              GetParam().kind});
    const GameEnd end = game.wait();
    EXPECT_EQ(end.signal, GetParam().signal) << end.err;
    const std::vector<fs::path> reports = reportsIn(data());
    ASSERT_EQ(reports.size(), 1u) << end.err;
    EXPECT_TRUE(has(end.err, "the report is " + reports[0].string())) << end.err;
    const std::string report = readFile(reports[0]);
    EXPECT_TRUE(has(report, GetParam().said)) << report;
    EXPECT_TRUE(has(report, "crashForTest")) << "the stack names no function of the game:\n" << report;
    const std::string lastLines = report.substr(report.find("last log lines:"));
    EXPECT_TRUE(has(lastLines, "Z ")) << "the report holds no log line:\n" << report;
    std::string said;
    const std::vector<engine::SaveEntry> entries = openSave(said);
    EXPECT_EQ(said, "") << "the save does not open whole";
    bool coins = false;
    for (const engine::SaveEntry& entry : entries) coins = coins || (entry.key == "Coins" && entry.value == engine::SaveValue(77));
    EXPECT_TRUE(coins) << "the save lost what the stage committed before the crash";
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, Crashes,
    testing::Values(CrashCase{"segv", SIGSEGV, "stopped on SIGSEGV"}, CrashCase{"abort", SIGABRT, "stopped on SIGABRT"},
                    CrashCase{"exception", SIGABRT, "uncaught exception: a crash asked for by --crash-for-test"}),
    [](const testing::TestParamInfo<CrashCase>& one) { return std::string(one.param.kind); });

// --- the next start ---------------------------------------------------------

struct NoticeCase {
    const char* language;
    const char* told;  // the start of the notice
};

// Test listings name the case.
void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.language; }

class CrashNotices : public Ends, public testing::WithParamInterface<NoticeCase> {};

TEST_P(CrashNotices, TheNextStartTellsWhereTheReportIsOnce) {
    const fs::path report = data() / "crash-20270102-030405.txt";
    std::ofstream(report) << "Pawdo stopped on SIGSEGV\n";
    const fs::path script = work() / "home.txt";
    std::ofstream(script) << "lang " << GetParam().language << "\nstart Home\nseconds 1\n";
    for (const bool first : {true, false}) {
        const fs::path frame = work() / (first ? "first.json" : "second.json");
        GameProcess game(work(), {"--script", script.string(), "--data-dir", data().string(), "--frame-report",
                                  frame.string()});
        const GameEnd end = game.wait();
        ASSERT_EQ(end.exitCode, 0) << end.err;
        const std::string shown = readFile(frame);
        EXPECT_EQ(has(shown, std::string(GetParam().told) + report.string()), first) << shown;
    }
}

INSTANTIATE_TEST_SUITE_P(BothLanguages, CrashNotices,
                         testing::Values(NoticeCase{"en", "The game stopped unexpectedly last time. A report is in "},
                                         NoticeCase{"ja", "前回ゲームが予期せず終了しました。レポートの場所: "}),
                         [](const testing::TestParamInfo<NoticeCase>& one) { return std::string(one.param.language); });

}  // namespace
}  // namespace ends_tests
