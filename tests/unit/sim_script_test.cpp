// pawdo-sim's script runner: every line it prints is JSON whatever bytes the
// script or the save holds, a script it cannot run is refused before anything
// runs (exit 2, naming the line), and broken content met while the app runs
// ends the run with a message instead of an abort.
#include <fstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/sim/commands.h"
#include "app/sim/runner.h"
#include "app/sim/session.h"
#include "engine/device/debug_log.h"
#include "engine/save/save.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

struct Outcome {
    int exitCode = 0;
    std::vector<nlohmann::json> lines;  // each printed line, parsed
};

Outcome runScript(const std::string& script, const std::filesystem::path& dataDir,
                  const std::filesystem::path& contentDir = PAWDO_CONTENT_DIR) {
    sim::CommandTable commands;
    sim::addAllCommands(commands);
    sim::Session session(contentDir, dataDir);
    testing::internal::CaptureStdout();
    Outcome outcome;
    outcome.exitCode = sim::runScript(script, session, commands);
    std::istringstream printed(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(printed, line);) {
        // The parser refuses text that is not UTF-8, as any JSON reader may.
        try {
            outcome.lines.push_back(nlohmann::json::parse(line));
        } catch (const nlohmann::json::exception& e) {
            ADD_FAILURE() << "not a JSON line (" << e.what() << "): " << line;
        }
    }
    return outcome;
}

TEST(SimScript, AScriptItCannotRunIsRefusedNamingItsLine) {
    struct Case {
        const char* what;
        std::string script;
        int line;
        const char* problem;
    };
    const Case cases[] = {
        {"a word that is not UTF-8", "start\nexpect-key Coins \xff\xfe\n", 2, "not UTF-8"},
        {"a key name that is not UTF-8", "set \"Co\xc3\" 1\nstart\n", 1, "not UTF-8"},
        {"an overlong encoding", "start\nexpect-debug \xc0\xaf\n", 2, "not UTF-8"},
        {"a surrogate", "start\nexpect-debug \xed\xa0\x80\n", 2, "not UTF-8"},
        {"seconds that are 2^31 steps", "start\nseconds 42949673\n", 2, "too long"},
        {"seconds far beyond an int", "start\nseconds 1e300\n", 2, "too long"},
        {"negative seconds", "start\nseconds -1\n", 2, "must not be negative"},
    };
    for (const Case& c : cases) {
        TempDir data;
        const Outcome outcome = runScript(c.script, data.path());
        EXPECT_EQ(outcome.exitCode, sim::kMalformedScript) << c.what;
        ASSERT_EQ(outcome.lines.size(), 1u) << c.what << ": nothing runs";
        EXPECT_EQ(outcome.lines[0]["type"], "script-error") << c.what;
        EXPECT_EQ(outcome.lines[0]["line"], c.line) << c.what;
        EXPECT_NE(outcome.lines[0]["message"].get<std::string>().find(c.problem), std::string::npos)
            << c.what << ": " << outcome.lines[0]["message"];
    }
}

TEST(SimScript, TheLongestSecondsThatFitStillCheck) {
    // 42949671 s is just under 2^31 steps of 0.02 s (the step is a float, a little under 0.02):
    // it fits, so the check passes (it is not run here).
    sim::CommandTable commands;
    sim::addAllCommands(commands);
    EXPECT_NO_THROW(sim::checkScript(sim::splitScript("start\nseconds 42949671\n"), commands));
}

TEST(SimScript, ADamagedKeyInTheSaveIsPrintedAsJsonWithItsBadBytesReplaced) {
    TempDir data;
    {
        engine::DebugLog log;
        auto store = engine::SaveStore::open(data.path(), log);
        store->writeInt("Coi\xffns", 5);
        store->writeText("Name", "Wol\xc3");
        store->commit();
    }
    const Outcome outcome = runScript("start\ndump\n", data.path());
    EXPECT_EQ(outcome.exitCode, sim::kPassed);
    bool sawKey = false, sawText = false;
    for (const nlohmann::json& line : outcome.lines) {
        if (line["type"] != "key") continue;
        sawKey = sawKey || (line["key"] == "Coi\xef\xbf\xbdns" && line["value"] == 5);
        sawText = sawText || (line["key"] == "Name" && line["value"] == "Wol\xef\xbf\xbd");
    }
    EXPECT_TRUE(sawKey) << "the key with U+FFFD in place of its bad byte";
    EXPECT_TRUE(sawText) << "the text with U+FFFD in place of its cut-off character";
}

TEST(SimScript, BrokenContentMetWhileTheAppRunsEndsTheRunWithItsMessage) {
    TempDir content;
    std::filesystem::copy(PAWDO_CONTENT_DIR, content.path(), std::filesystem::copy_options::recursive);
    // The stage template the stage loader places when the stage scene starts.
    std::ofstream(content.path() / "stages/S0.json") << R"({"object": {"name": "S0", "position": [0, 1e999, 0]}})";
    TempDir data;
    const Outcome outcome = runScript("start SampleScene\nsteps 5\n", data.path(), content.path());
    EXPECT_EQ(outcome.exitCode, sim::kExpectationFailed);
    ASSERT_FALSE(outcome.lines.empty());
    const nlohmann::json& last = outcome.lines.back();
    EXPECT_EQ(last["type"], "command-failed");
    EXPECT_EQ(last["line"], 1);
    EXPECT_NE(last["message"].get<std::string>().find("stages/S0.json: /object/position/1: the number 1e999 is beyond"),
              std::string::npos) << last["message"];
}

}  // namespace
