// The daily reward panel shows the run of days: which day of the week's
// run today is and what tomorrow gives, on the home screen as a player
// opens it, in both languages; after the seventh day a new week starts.
#include <gtest/gtest.h>

#include <string>

#include "app/sim/commands.h"
#include "app/sim/runner.h"
#include "app/sim/session.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "tests/support/temp_dir.h"

namespace {

struct RunCase {
    int countBefore;  // "DRCount" before today's start: the panel's opening number
    const char* lang;
    const char* dayText;
    const char* tomorrowText;
    int today;  // the mark drawn as today
};

constexpr RunCase kCases[] = {
    {1, "en", "Day 1 of 7", "Tomorrow, day 2: 10 to 50 coins", 1},
    {4, "en", "Day 4 of 7", "Tomorrow, day 5: 10 to 50 coins", 4},
    {7, "en", "Day 7 of 7", "Tomorrow a new week starts: 10 to 50 coins", 7},
    {8, "en", "Day 1 of 7", "Tomorrow, day 2: 10 to 50 coins", 1},
    {1, "ja", "7日間の1日目", "明日は2日目：コイン10〜50枚", 1},
    {4, "ja", "7日間の4日目", "明日は5日目：コイン10〜50枚", 4},
    {7, "ja", "7日間の7日目", "明日から新しい週：コイン10〜50枚", 7},
};

const engine::UiText& text(engine::World& world, const char* name) {
    return *world.findIncludingHidden(name)->getComponent<engine::UiText>();
}

const engine::UiImage& mark(engine::World& world, int day) {
    return *world.findIncludingHidden("Day" + std::to_string(day))->getComponent<engine::UiImage>();
}

float markSize(engine::World& world, int day) {
    return world.findIncludingHidden("Day" + std::to_string(day))->getComponent<engine::UiRect>()->size.x;
}

TEST(DailyRun, ThePanelShowsTodayInTheWeeksRunAndWhatTomorrowGives) {
    sim::CommandTable commands;
    sim::addAllCommands(commands);
    for (const RunCase& c : kCases) {
        const std::string what = std::string(c.lang) + " after " + std::to_string(c.countBefore) + " days";
        testing_support::TempDir dataDir;
        sim::Session session(PAWDO_CONTENT_DIR, dataDir.path());
        const std::string script = "lang " + std::string(c.lang) + "\ndate 2024-05-01\nset Daily 2024/4/30\nset DRCount " +
                                   std::to_string(c.countBefore) + "\nstart Home\nseconds 1\nexpect-shown DR1\n";
        testing::internal::CaptureStdout();
        const int exitCode = sim::runScript(script, session, commands);
        const std::string printed = testing::internal::GetCapturedStdout();
        ASSERT_EQ(exitCode, 0) << what << ":\n" << printed;
        engine::World& world = session.world();
        EXPECT_EQ(text(world, "DayT").text, c.dayText) << what;
        EXPECT_EQ(text(world, "TomorrowT").text, c.tomorrowText) << what;
        for (int day = 1; day <= 7; ++day) {
            const engine::Colour colour = mark(world, day).colour;
            if (day == c.today) continue;
            EXPECT_NE(colour, mark(world, c.today).colour) << what << ": day " << day << " is not drawn as today";
            EXPECT_LT(markSize(world, day), markSize(world, c.today)) << what << ": today's mark is the big one";
            if (day > 1 && day < c.today) {
                EXPECT_EQ(colour, mark(world, 1).colour) << what << ": past days alike";
            }
            if (day < 7 && day > c.today) {
                EXPECT_EQ(colour, mark(world, 7).colour) << what << ": days to come alike";
            }
        }
        if (c.today > 1 && c.today < 7) {
            EXPECT_NE(mark(world, 1).colour, mark(world, 7).colour) << what << ": past days and days to come differ";
        }
    }
}

}  // namespace
