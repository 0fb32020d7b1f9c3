// Reminders: every focus change replaces the pending reminders by three new
// ones, due one, two and four days later; they are kept in the save
// database, so they survive a restart, and a delivered one stays delivered.
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/save/internal/save_connection.h"
#include "engine/save/save.h"
#include "engine/services/notifications/stored_notifications.h"
#include "game/game_world.h"
#include "game/home/local_push_test.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::LocalDateTime;
using engine::StoredNotification;

// One day in seconds, 24 * 60 * 60, which is also the wait before the first reminder.
constexpr std::int64_t kDay = 86400;
// Ten in the morning leaves room on both sides: 18:00 the same day is 8 hours on, before the first
// reminder, and 22:00 the next day is 36 hours on, between the first (24) and the second (48).
const LocalDateTime kMayFirst{2024, 5, 1, 10, 0, 0};

struct ReminderApp {
    // Declared before the world, so it is destroyed after it: the directory still exists while the
    // world closes its save database.
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world;

    ReminderApp() { restart(); }
    // A new world on the same data directory, as when the app is started again.
    void restart() {
        // The old world has to go first. Assigning alone would build the new one while the old one
        // still held the same save database open.
        world.reset();
        world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::English});
        world->createObject("LocalPushTest").addComponent<game::LocalPushTest>();
        world->runSceneStarts();
    }
    // The clock is reached through the world, so a test that restarts sets the date again before
    // it reads the lists.
    void setDate(const LocalDateTime& when) { world->device().clock.set(when); }
    std::int64_t now() const { return world->device().clock.nowEpochSeconds(); }
    // Looked up anew at each call because restart() replaces the world. Tests that compare across
    // a restart keep copies of the lists, not this reference.
    engine::StoredNotifications& notifications() { return *engine::storedNotifications(*world); }
};

// Keeps the order of the list, so ElementsAre checks the order of the reminders as well as which
// ones are there.
std::vector<std::int32_t> badges(const std::vector<StoredNotification>& list) {
    std::vector<std::int32_t> found;
    for (const StoredNotification& n : list) found.push_back(n.badge);
    return found;
}

TEST(Reminders, AFocusChangeSchedulesTheThreeRemindersOnTheirChannel) {
    ReminderApp app;
    app.setDate(kMayFirst);
    app.world->setFocus(false);

    const std::vector<StoredNotification> pending = app.notifications().pending();
    // Stops the test here on a wrong count, since the loop below indexes three entries.
    ASSERT_EQ(pending.size(), 3u);
    struct Expected { std::int32_t badge; const char* title; const char* text; std::int64_t delay; };
    // The delays are one, two and four days: 86400, 2 * 86400 and 4 * 86400. The texts are
    // compared exactly, and the first title has no full stop while the other two do.
    const Expected expected[] = {
        {1, "Let's Play Pawdo again", "Fortune favors the bold.", 86400},
        {2, "Let's Play Pawdo again.", "A picture is worth a thousand words.", 172800},
        {3, "Let's Play Pawdo again.", "Actions speak louder than words.", 345600},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(pending[i].badge, expected[i].badge);
        EXPECT_EQ(pending[i].title, expected[i].title);
        EXPECT_EQ(pending[i].text, expected[i].text);
        EXPECT_EQ(pending[i].dueSeconds - app.now(), expected[i].delay) << "badge " << expected[i].badge;
        EXPECT_EQ(pending[i].channelId, "channelId");
        EXPECT_EQ(pending[i].smallIcon, "ic_stat_notify_small");
        EXPECT_EQ(pending[i].largeIcon, "ic_stat_notify_large");
    }
    const auto channel = app.notifications().channel("channelId");
    ASSERT_TRUE(channel.has_value());
    EXPECT_EQ(channel->name, "PushTest");
    EXPECT_EQ(channel->description, "通知の説明");
    EXPECT_EQ(channel->importance, engine::NotificationImportance::High);
}

TEST(Reminders, EachFocusChangeReplacesThePendingOnesGainedOrLost) {
    ReminderApp app;
    app.setDate(kMayFirst);
    app.world->setFocus(false);
    app.setDate({2024, 5, 1, 18, 0, 0});  // back within a day: nothing was shown
    app.world->setFocus(true);

    const std::vector<StoredNotification> pending = app.notifications().pending();
    EXPECT_THAT(badges(pending), testing::ElementsAre(1, 2, 3)) << "replaced, not added to";
    // Counted from the first change, only 86400 - 8 * 3600 = 57600 seconds would be left.
    EXPECT_EQ(pending[0].dueSeconds - app.now(), kDay) << "counted from the latest change";
    EXPECT_TRUE(app.notifications().delivered().empty());
}

TEST(Reminders, ADeliveredReminderIsNotTakenBackByTheNextChange) {
    ReminderApp app;
    app.setDate(kMayFirst);
    app.world->setFocus(false);
    app.setDate({2024, 5, 2, 22, 0, 0});  // a day and a half away: the first has been shown
    app.world->setFocus(true);
    EXPECT_THAT(badges(app.notifications().delivered()), testing::ElementsAre(1));
    // Badge 1 is now in both lists: the delivered one stays, and the change schedules a fresh set
    // of three.
    EXPECT_THAT(badges(app.notifications().pending()), testing::ElementsAre(1, 2, 3));
}

TEST(Reminders, PendingRemindersSurviveARestartAndArriveWhileTheAppIsClosed) {
    ReminderApp app;
    app.setDate(kMayFirst);
    app.world->setFocus(false);
    const std::vector<StoredNotification> before = app.notifications().pending();

    app.restart();
    app.setDate(kMayFirst);
    const std::vector<StoredNotification> after = app.notifications().pending();
    ASSERT_EQ(after.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(after[i].title, before[i].title);
        EXPECT_EQ(after[i].dueSeconds, before[i].dueSeconds);
    }

    // No focus change follows either restart, so these are still the first reminders, due on 2, 3
    // and 5 May at 10:00. On 6 May all three are past.
    app.restart();
    app.setDate({2024, 5, 6, 10, 0, 0});  // five days later
    EXPECT_TRUE(app.notifications().pending().empty());
    EXPECT_THAT(badges(app.notifications().delivered()), testing::ElementsAre(1, 2, 3));
}

TEST(Reminders, AnIdleTickLeavesTheDatabaseAlone) {
    ReminderApp app;
    app.setDate(kMayFirst);
    app.world->setFocus(false);
    app.world->tick(engine::Time::kPhysicsStep);
    // Taken after one tick, so that work left over from the focus change is not counted against
    // the idle ticks.
    const std::uint64_t calls = engine::sqliteCallCount(app.world->store());
    for (int i = 0; i < 50; ++i) app.world->tick(engine::Time::kPhysicsStep);
    EXPECT_EQ(engine::sqliteCallCount(app.world->store()), calls);
}

TEST(Reminders, AReminderOnAChannelNeverRegisteredIsRefusedWithADebugLine) {
    ReminderApp app;
    // Building the world may log lines of its own, so the test compares with this count and not
    // with zero.
    const std::size_t linesBefore = app.world->log().lines().size();
    app.notifications().schedule({"Title", "Text", 1, 60, "elsewhere", "", ""});
    EXPECT_TRUE(app.notifications().pending().empty());
    EXPECT_EQ(app.world->log().lines().size(), linesBefore + 1);
}

TEST(Reminders, TheHomeSceneReschedulesOnFocusChanges) {
    testing_support::TempDir dataDir;
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::English});
    // Nothing is added by hand here, unlike in ReminderApp: what schedules the reminders has to
    // come with the scene.
    world->loadScene("Home");
    world->runSceneStarts();
    world->setFocus(false);
    EXPECT_EQ(engine::storedNotifications(*world)->pending().size(), 3u);
}

}  // namespace
