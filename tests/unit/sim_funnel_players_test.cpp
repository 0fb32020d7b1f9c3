// The funnel over many players' logs: players per stage from a folder of
// logs (one without an envelope), a torn last line, lines that are not
// events, the bounds a hostile log meets, the labels the game shows, and the
// line reader's cases.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/sim/analytics_line_scan.h"
#include "app/sim/funnel_report.h"
#include "app/sim/report_command.h"
#include "tests/support/temp_dir.h"

namespace {

void writeLog(const std::filesystem::path& file, const std::string& install, const std::vector<std::string>& names,
              const std::string& tail = "") {
    std::ofstream out(file);
    int seq = 0;
    for (const std::string& name : names) {
        out << "{\"time\": " << 1000 + seq;
        if (!install.empty())
            out << ", \"install\": \"" << install << "\", \"session\": 1, \"seq\": " << seq
                << ", \"version\": \"1\", \"content\": \"\", \"platform\": \"desktop\", \"lang\": \"en\"";
        out << ", \"name\": \"" << name << "\"}\n";
        ++seq;
    }
    out << tail;
}

std::string readText(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

struct ReportRun {
    int exit;
    std::string out, err;
};

ReportRun report(const sim::ReportOptions& options) {
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int exit = sim::runReport(options);
    std::string out = testing::internal::GetCapturedStdout();
    return {exit, out, testing::internal::GetCapturedStderr()};
}

TEST(FunnelPlayers, CountsPlayersPerStageOverAFolderOfLogs) {
    testing_support::TempDir dir;
    // a: clears 0, clears 1 at the second try, stops at 2 (its last line torn by a kill)
    writeLog(dir.path() / "a.jsonl", "a", {"Start0", "Clear0", "Start1", "Fail1", "Start1", "Clear1", "Start2"},
             "{\"time\": 9, \"install\": \"a");
    writeLog(dir.path() / "b.jsonl", "b", {"Start0", "Fail0", "Start0", "Clear0"});  // stops before 1
    writeLog(dir.path() / "c.jsonl", "c", {"Start0", "Fail0", "Start0", "Fail0"});    // gives up at 0
    std::filesystem::create_directory(dir.path() / "more");
    writeLog(dir.path() / "more" / "d.jsonl", "d", {"Start0", "Clear0", "Start1", "Skip1", "Start2", "Clear2"});
    writeLog(dir.path() / "more" / "old.jsonl", "", {"Start0", "Clear0"});  // no envelope: one player
    std::ofstream(dir.path() / "notes.txt") << "not a log\n";

    sim::ReportOptions options;
    options.logs = {dir.path()};
    options.jsonOut = dir.path() / "funnel.json";
    const ReportRun run = report(options);
    EXPECT_EQ(run.exit, 0) << run.err;
    EXPECT_NE(run.out.find("a.jsonl line 8 is cut short"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("5 players"), std::string::npos) << run.out;

    const nlohmann::json json = nlohmann::json::parse(readText(*options.jsonOut));
    EXPECT_EQ(json["players"], 5);
    struct Row {
        int stage, reached, started, cleared, firstTry, gaveUp;
        double median;
    };
    const std::vector<Row> expected = {
        {0, 5, 5, 4, 3, 1, 1.0},
        {1, 4, 2, 1, 0, 2, 2.0},
        {2, 2, 2, 1, 1, 1, 1.0},  // d reached it by a skip
        {3, 1, 0, 0, 0, 1, 0.0},
    };
    ASSERT_EQ(json["stages"].size(), expected.size()) << json.dump();
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const Row& row = expected[i];
        const nlohmann::json& got = json["stages"][i];
        SCOPED_TRACE("stage " + std::to_string(row.stage));
        EXPECT_EQ(got["stage"], row.stage);
        EXPECT_EQ(got["reached"], row.reached);
        EXPECT_EQ(got["started"], row.started);
        EXPECT_EQ(got["cleared"], row.cleared);
        EXPECT_EQ(got["first_try"], row.firstTry);
        EXPECT_EQ(got["gave_up"], row.gaveUp);
        EXPECT_DOUBLE_EQ(got["median_attempts"].get<double>(), row.median);
    }
}

TEST(FunnelPlayers, SkipsLinesThatAreNotEventsNamingTheFirstAndFailsTheRun) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "a.jsonl") << "{\"time\": 1, \"name\": \"Start0\"}\n[1, 2]\n"
                                          << std::string(70000, 'x') << "\n{\"time\": 2, \"name\": \"Clear0\"}\n";
    sim::ReportOptions options;
    options.logs = {dir.path() / "a.jsonl", dir.path() / "missing.jsonl"};
    const ReportRun run = report(options);
    EXPECT_EQ(run.exit, 1);
    EXPECT_NE(run.err.find("a.jsonl line 2: not a JSON object"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("a.jsonl line 3: longer than"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("no analytics log at " + (dir.path() / "missing.jsonl").string()), std::string::npos);
    EXPECT_NE(run.out.find("Skipped: 2 lines"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("100%"), std::string::npos) << run.out;  // the rest still counted
}

TEST(FunnelPlayers, BoundsWhatAHostileLogKeepsAndSaysWhatItLeftOut) {
    sim::FunnelBuilder builder;
    const int stages = static_cast<int>(sim::FunnelBuilder::kMostStages) + 500;
    for (int n = 0; n < stages; ++n) builder.take("p", "Start" + std::to_string(n * 7));
    for (int n = 0; n < 300; ++n) builder.take("p", "Odd" + std::string(1, static_cast<char>('a' + n % 26)) +
                                                         std::to_string(n) + "x");
    const sim::FunnelReport report = builder.finish(0);
    EXPECT_LE(report.stages.size(), sim::FunnelBuilder::kMostStages);
    EXPECT_LE(report.otherNames.size(), sim::FunnelBuilder::kMostOtherNames);
    std::string notes;
    for (const std::string& note : report.notes) notes += note + "\n";
    EXPECT_NE(notes.find("Left out: 500 events of stage or hunt numbers"), std::string::npos) << notes;
    EXPECT_NE(notes.find("Left out: 100 events of other names"), std::string::npos) << notes;
    const std::string page = sim::formatFunnelHtml(report, "hostile");
    EXPECT_LT(page.size(), 2u * 1024 * 1024);
}

TEST(FunnelPlayers, LabelsStagesAsTheGameShowsThem) {
    struct Case {
        int stage, templates;
        const char* label;
    };
    for (const Case& c : std::vector<Case>{{0, 30, "Stage 1"},
                                           {29, 30, "Stage 30"},
                                           {30, 30, "Stage 31 (plays stage 1)"},
                                           {34, 30, "Stage 35 (plays stage 5)"},
                                           {40, 0, "Stage 41"}})
        EXPECT_EQ(sim::stageLabel(c.stage, c.templates), c.label) << c.stage;
    EXPECT_EQ(sim::huntLabel(0), "Hunt 1");
}

TEST(FunnelPlayers, DrawsTheCoinFlowOfALogOfStagePlayAlone) {
    sim::FunnelBuilder builder;
    for (const char* name : {"Start0", "Clear0", "Start1", "Clear1"}) builder.take("p", name);
    const std::string page = sim::formatFunnelHtml(builder.finish(0), "coins");
    const std::size_t chart = page.find("aria-label=\"coin flow\"");
    ASSERT_NE(chart, std::string::npos);
    // The stage clears' bar has the chart's full width though their coins are not in the log.
    EXPECT_NE(page.find("width=\"400.0\" height=\"18.0\" fill=\"#5cae6b\"><title>stage clears: 2 events", chart),
              std::string::npos);
}

TEST(FunnelPlayers, MedianOfAttemptCounts) {
    struct Case {
        std::vector<int> attempts;
        double median;
    };
    for (const Case& c : std::vector<Case>{{{}, 0.0}, {{3}, 3.0}, {{1, 4}, 2.5}, {{5, 1, 1, 9, 2}, 2.0},
                                           {{100000, 100000, 1}, 4096.0}}) {
        sim::AttemptCounts counts;
        for (int a : c.attempts) counts.add(a);
        EXPECT_DOUBLE_EQ(counts.median(), c.median) << c.attempts.size();
    }
}

TEST(FunnelPlayers, ScansTheLinesTheGameWritesAndRefusesTheRest) {
    struct Case {
        const char* line;
        bool event;
        const char* install;
        const char* name;
    };
    for (const Case& c : std::vector<Case>{
             {R"({"time": 1, "name": "Start0"})", true, "", "Start0"},
             {R"({"time":1,"install":"ab","session":2,"seq":7,"version":"1.0","content":"","platform":"desktop","lang":"ja","stage":0,"name":"Start0"})",
              true, "ab", "Start0"},
             {R"({"name": "A\"\\\u0042\u00e9", "time": -5, "x": null, "y": true, "z": 1.5e3})", true, "",
              "A\"\\B\xc3\xa9"},
             {R"({"time": 1.5, "name": "Start0"})", false, "", ""},
             {R"({"time": 1})", false, "", ""},
             {R"({"time": 1, "name": 3})", false, "", ""},
             {R"({"time": 1, "name": "Start0", "x": {"a": 1}})", false, "", ""},
             {R"({"time": 1, "name": "Start0"} x)", false, "", ""},
             {R"({"time": 1, "name": "Start0)", false, "", ""},
             {R"({"time": 99999999999999999999, "name": "a"})", false, "", ""},
             {"", false, "", ""}}) {
        sim::ScannedLine line;
        const std::string problem = sim::scanAnalyticsLine(c.line, line);
        EXPECT_EQ(problem.empty(), c.event) << c.line << ": " << problem;
        if (!c.event) continue;
        EXPECT_EQ(line.install, c.install) << c.line;
        EXPECT_EQ(line.name, c.name) << c.line;
    }
}

}  // namespace
