// The funnel report over a known analytics log: per-stage figures, the
// events that carry no stage, the coin flow, and a page that escapes what it
// shows; a log that cannot be read is refused naming its file and line.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "app/sim/funnel_report.h"
#include "app/sim/report_command.h"
#include "tests/support/temp_dir.h"

namespace {

std::vector<engine::AnalyticsLine> logOf(const std::vector<std::string>& names) {
    std::vector<engine::AnalyticsLine> lines;
    std::int64_t time = 1000;
    for (const std::string& name : names) lines.push_back({time++, name});
    return lines;
}

// Stage 0 cleared at the second attempt, then again in a mission replay at
// the first; stage 1 cleared at once (special offer and triple coins on its
// results), then in a replay at the third; stage 2 skipped by advert, stage 3
// with no skip advert loaded; a hunt cleared at the second attempt.
const std::vector<std::string> kLog = {
    "Start0", "Fail0", "Restart0", "Start0", "Clear0",
    "Start1", "Clear1", "StartWatchSP2", "Bye3",
    "Start2", "Fail2", "StartWatchSkip2", "Skip2",
    "Start3", "Fail3", "StartWatchSkipNotLoaded",
    "Missions", "Start0", "Clear0",
    "Start1", "Fail1", "Start1", "Fail1", "Start1", "Clear1",
    "Haunting", "StartH0", "FailH0", "RestartH0", "StartH0", "ClearH0",
    "CoinRewardMugen", "GetDR1", "GetDR3", "BuySkin4", "LUSkin1", "LUSkin7",
    "tk1", "Start01", "Clear",
};

TEST(FunnelReport, CountsEachStageFromAKnownLog) {
    const sim::FunnelReport report = sim::buildFunnelReport(logOf(kLog));
    struct Row {
        int stage, starts, clears, failures, retries, skipsWatched, skipsNotLoaded, skipsEarned, triple, offers;
        double median;
    };
    const std::vector<Row> expected = {
        {0, 3, 2, 1, 1, 0, 0, 0, 0, 0, 1.5},
        {1, 4, 2, 2, 0, 0, 0, 0, 1, 1, 2.0},  // the offer logged with the next stage counts for stage 1
        {2, 1, 0, 1, 0, 1, 0, 1, 0, 0, 0.0},
        {3, 1, 0, 1, 0, 0, 1, 0, 0, 0, 0.0},
    };
    ASSERT_EQ(report.stages.size(), expected.size());
    for (const Row& row : expected) {
        SCOPED_TRACE("stage " + std::to_string(row.stage));
        const sim::StageFigures& s = report.stages.at(row.stage);
        EXPECT_EQ(s.starts, row.starts);
        EXPECT_EQ(s.clears, row.clears);
        EXPECT_EQ(s.failures, row.failures);
        EXPECT_EQ(s.retries, row.retries);
        EXPECT_EQ(s.skipsWatched, row.skipsWatched);
        EXPECT_EQ(s.skipsNotLoaded, row.skipsNotLoaded);
        EXPECT_EQ(s.skipsEarned, row.skipsEarned);
        EXPECT_EQ(s.tripleCoins, row.triple);
        EXPECT_EQ(s.specialOffers, row.offers);
        EXPECT_DOUBLE_EQ(s.medianAttempts(), row.median);
    }
    EXPECT_DOUBLE_EQ(report.stages.at(0).clearRate(), 2.0 / 3.0);

    ASSERT_EQ(report.hunts.size(), 2u);  // the clear of hunt 0 reached hunt 1
    EXPECT_EQ(report.hunts.at(1).reached, 1);
    EXPECT_EQ(report.hunts.at(1).starts, 0);
    const sim::StageFigures& hunt = report.hunts.at(0);
    EXPECT_EQ(hunt.starts, 2);
    EXPECT_EQ(hunt.clears, 1);
    EXPECT_EQ(hunt.failures, 1);
    EXPECT_EQ(hunt.retries, 1);
    EXPECT_DOUBLE_EQ(hunt.medianAttempts(), 2.0);

    EXPECT_EQ(report.events, static_cast<int>(kLog.size()));
    EXPECT_EQ(report.otherEvents, 5);  // Missions, Haunting, tk1, a leading zero, a prefix with no number
    EXPECT_EQ(report.otherNames.at("Start01"), 1);
}

TEST(FunnelReport, PricesTheCoinFlowsTheEventsTell) {
    const sim::CoinFlows coins = sim::buildFunnelReport(logOf(kLog)).coins;
    EXPECT_EQ(coins.hunts.coins, 10);
    EXPECT_EQ(coins.rewards.coins, 10);
    EXPECT_EQ(coins.daily.events, 2);
    EXPECT_EQ(coins.daily.coins, 60);
    EXPECT_EQ(coins.wolves.coins, 50);
    EXPECT_EQ(coins.levels.coins, 40);
    // A clear banks the coins picked up, which no event carries.
    EXPECT_EQ(coins.stageClears.events, 4);
    EXPECT_FALSE(coins.stageClears.amountKnown);
    EXPECT_EQ(coins.tripleCoins.events, 1);
    EXPECT_FALSE(coins.tripleCoins.amountKnown);
}

TEST(FunnelReport, TextAndPageShowTheFigures) {
    const sim::FunnelReport report = sim::buildFunnelReport(logOf(kLog));
    const std::string text = sim::formatFunnelText(report);
    EXPECT_NE(text.find("coins not in the log"), std::string::npos);
    EXPECT_NE(text.find("Hunting stages"), std::string::npos);

    sim::FunnelReport shown = report;
    shown.otherNames["<i>"] = 1;  // an event name from the file is outside input too
    const std::string html = sim::formatFunnelHtml(shown, "<b>&\"x\"</b>");
    EXPECT_NE(html.find("&lt;b&gt;&amp;&quot;x&quot;&lt;/b&gt;"), std::string::npos);
    EXPECT_EQ(html.find("<b>"), std::string::npos);
    EXPECT_EQ(html.find("<i>"), std::string::npos);
    EXPECT_EQ(html.find("<script"), std::string::npos);
    std::string fetched = html;  // nothing but the SVG namespace names a web address
    const std::string svgNamespace = "xmlns=\"http://www.w3.org/2000/svg\"";
    for (std::size_t at; (at = fetched.find(svgNamespace)) != std::string::npos;) fetched.erase(at, svgNamespace.size());
    EXPECT_EQ(fetched.find("http"), std::string::npos);
    EXPECT_NE(html.find("stage 1: 3 starts"), std::string::npos);  // numbered as the game shows them
}

TEST(FunnelReport, RefusesABrokenLogNamingFileAndLine) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "analytics.jsonl") << "{\"time\": 1, \"name\": \"Start0\"}\nnot json\n";
    testing::internal::CaptureStderr();
    testing::internal::CaptureStdout();
    EXPECT_EQ(sim::runReport(dir.path(), std::nullopt), 1);
    testing::internal::GetCapturedStdout();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_NE(errors.find("analytics.jsonl line 2"), std::string::npos) << errors;
}

TEST(FunnelReport, WritesThePageBesideTheTable) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "analytics.jsonl") << "{\"time\": 1, \"name\": \"Start0\"}\n"
                                                   << "{\"time\": 2, \"name\": \"Clear0\"}\n";
    const std::filesystem::path page = dir.path() / "report.html";
    testing::internal::CaptureStdout();
    EXPECT_EQ(sim::runReport(dir.path(), page), 0);
    const std::string table = testing::internal::GetCapturedStdout();
    EXPECT_NE(table.find("100%"), std::string::npos) << table;
    std::stringstream html;
    html << std::ifstream(page).rdbuf();
    EXPECT_NE(html.str().find("<svg"), std::string::npos);
}

}  // namespace
