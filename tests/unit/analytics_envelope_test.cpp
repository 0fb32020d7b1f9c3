// The envelope around each analytics line: old lines still read, the game's
// lines name their install, session and place in order, and a number is
// never handed out twice, even across a kill.
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <optional>
#include <fstream>
#include <set>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/analytics/analytics_file.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "game/game_world.h"
#include "game/services/analytics_events.h"
#include "tests/support/temp_dir.h"

namespace {

using testing::ElementsAre;

TEST(AnalyticsEnvelope, AnOldLineReadsWithoutEnvelopeAndANewLineWithIt) {
    const engine::AnalyticsLine old = engine::parseAnalyticsLine(R"({"time":5,"name":"Start1"})", "old");
    EXPECT_EQ(old.name, "Start1");
    EXPECT_FALSE(old.envelope);

    const std::string text = R"({"time":7,"install":"ab12","session":2,"seq":9,"version":"1.0.0",)"
                             R"("content":"c0ffee","platform":"browser","lang":"ja","hunt":3,"name":"ClearH3"})";
    const engine::AnalyticsLine line = engine::parseAnalyticsLine(text, "new");
    ASSERT_TRUE(line.envelope);
    const engine::EventEnvelope& e = *line.envelope;
    EXPECT_EQ(line.time, 7);
    EXPECT_EQ(line.name, "ClearH3");
    EXPECT_EQ(e.install, "ab12");
    EXPECT_EQ(e.session, 2);
    EXPECT_EQ(e.seq, 9);
    EXPECT_EQ(e.version, "1.0.0");
    EXPECT_EQ(e.content, "c0ffee");
    EXPECT_EQ(e.platform, "browser");
    EXPECT_EQ(e.lang, "ja");
    EXPECT_EQ(e.numberField, "hunt");
    EXPECT_EQ(e.number, 3);
    EXPECT_EQ(engine::formatAnalyticsLine(line), text) << "written back the same";
}

TEST(AnalyticsEnvelope, ABrokenEnvelopeIsReportedWithItsPlace) {
    const std::string rest = R"("version":"v","content":"c","platform":"desktop","lang":"en","name":"Clear1")";
    struct Case { std::string fields; const char* problem; };
    for (const Case& c : {Case{R"("install":5,"session":1,"seq":0,)", "\"install\""},
                          Case{R"("install":"a","seq":0,)", "\"session\""},
                          Case{R"("install":"a","session":1,"seq":-1,)", "\"seq\""},
                          Case{R"("install":"a","session":1,"seq":0,"stage":1,"hunt":1,)", "both"},
                          Case{R"("install":"a","session":1,"seq":0,"stage":9999999999,)", "\"stage\""}}) {
        try {
            engine::parseAnalyticsLine("{\"time\":1," + c.fields + rest + "}", "log line 4");
            ADD_FAILURE() << "accepted " << c.fields;
        } catch (const engine::AnalyticsFileError& e) {
            EXPECT_THAT(e.what(), testing::StartsWith("log line 4: ")) << c.fields;
            EXPECT_THAT(e.what(), testing::HasSubstr(c.problem)) << c.fields;
        }
    }
}

TEST(AnalyticsEnvelope, OnlyStageAndHuntNamesCarryTheirNumber) {
    struct Case { std::string name; const char* field; std::int32_t number; };
    for (const Case& c : {Case{"Start3", "stage", 3}, Case{"Fail0", "stage", 0}, Case{"Clear12", "stage", 12},
                          Case{"Skip4", "stage", 4}, Case{"StartWatchSkip7", "stage", 7},
                          Case{"StartWatchSP30", "stage", 30}, Case{"StartH2", "hunt", 2},
                          Case{"FailH1", "hunt", 1}, Case{"ClearH5", "hunt", 5}, Case{"Restart10", "", 0},
                          Case{"RestartH4", "", 0}, Case{"BuySkin4", "", 0}, Case{"StartWatchCoin3", "", 0},
                          Case{"FailedToLoadWatchSkip", "", 0}, Case{"Start", "", 0}, Case{"ClearH", "", 0},
                          Case{"GetDR1", "", 0}, Case{"Start1234567890", "", 0}}) {
        const std::optional<engine::EventNumber> number = game::events::numberOf(c.name);
        EXPECT_EQ(number ? std::string(number->field) : "", c.field) << c.name;
        if (number) {
            EXPECT_EQ(number->value, c.number) << c.name;
        }
    }
}

std::unique_ptr<engine::World> gameWorld(const std::filesystem::path& dataDir, engine::Language language) {
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir, 1, language});
    engine::setAnalyticsApp(*world, {std::string(game::appVersion()), "hash1", "desktop"});
    return world;
}

std::vector<engine::EventEnvelope> envelopes(const std::filesystem::path& dataDir) {
    std::vector<engine::EventEnvelope> all;
    for (const engine::AnalyticsLine& line : engine::readAnalyticsFile(dataDir / "analytics.jsonl")) {
        EXPECT_TRUE(line.envelope) << line.name;
        if (line.envelope) all.push_back(*line.envelope);
    }
    return all;
}

TEST(AnalyticsEnvelope, LinesNameTheirInstallSessionOrderAndPlace) {
    testing_support::TempDir dataDir;
    {
        auto world = gameWorld(dataDir.path(), engine::Language::English);
        game::events::log(*world, game::events::clear(3));
        game::events::log(*world, game::events::buySkin(4));
        world->tick(0.02f);
    }
    auto world = gameWorld(dataDir.path(), engine::Language::Japanese);
    game::events::log(*world, game::events::startH(2));
    world->tick(0.02f);

    const std::vector<engine::EventEnvelope> e = envelopes(dataDir.path());
    ASSERT_EQ(e.size(), 3u);
    EXPECT_EQ(e[0].install.size(), 32u);
    struct Row { std::int64_t session, seq; const char* lang; const char* field; std::int32_t number; };
    for (std::size_t i = 0; i < e.size(); ++i) {
        const Row row = std::array<Row, 3>{Row{1, 0, "en", "stage", 3}, Row{1, 1, "en", "", 0},
                                           Row{2, 2, "ja", "hunt", 2}}[i];
        EXPECT_EQ(e[i].install, e[0].install) << i;
        EXPECT_EQ(e[i].session, row.session) << i;
        EXPECT_EQ(e[i].seq, row.seq) << i;
        EXPECT_EQ(e[i].lang, row.lang) << i;
        EXPECT_EQ(e[i].numberField, row.field) << i;
        if (*row.field) {
            EXPECT_EQ(e[i].number, row.number) << i;
        }
        EXPECT_EQ(e[i].version, game::appVersion()) << i;
        EXPECT_EQ(e[i].content, "hash1") << i;
        EXPECT_EQ(e[i].platform, "desktop") << i;
    }
    testing_support::TempDir other;
    auto elsewhere = gameWorld(other.path(), engine::Language::English);
    game::events::log(*elsewhere, game::events::Like);
    elsewhere->tick(0.02f);
    EXPECT_NE(envelopes(other.path()).at(0).install, e[0].install) << "another install, another id";
}

// A run killed with events logged but not committed: those events are lost
// with their numbers, and the next run never reuses a number a line holds.
TEST(AnalyticsEnvelope, ANumberIsNeverRepeatedAcrossAKill) {
    testing_support::TempDir dataDir;
    for (int run = 0; run < 3; ++run) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto world = gameWorld(dataDir.path(), engine::Language::English);
            for (int i = 0; i < 3; ++i) {
                game::events::log(*world, game::events::start(i));
                world->tick(0.02f);
            }
            game::events::log(*world, game::events::fail(2));  // logged, never committed
            _exit(0);  // ends as a kill does: no destructor, no commit
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::set<std::int64_t> seen;
    std::int64_t last = -1;
    for (const engine::EventEnvelope& e : envelopes(dataDir.path())) {
        EXPECT_GT(e.seq, last) << "in order, never repeated";
        last = e.seq;
        seen.insert(e.session);
    }
    EXPECT_EQ(envelopes(dataDir.path()).size(), 9u) << "the uncommitted events are not in the file";
    EXPECT_THAT(seen, ElementsAre(1, 2, 3));
}

}  // namespace
