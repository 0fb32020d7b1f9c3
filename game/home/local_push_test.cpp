/*
 * Rebuilds the reminders at each focus change: the channel is registered, pending notifications
 * are cancelled, and each entry of a fixed table is turned into a request and scheduled.
 */
#include "game/home/local_push_test.h"

#include <array>
#include <cassert>

#include "engine/services/notifications/notifications.h"
#include "engine/world/world.h"

namespace game {

namespace {

constexpr const char* kChannelId = "channelId";
constexpr const char* kSmallIcon = "ic_stat_notify_small";
constexpr const char* kLargeIcon = "ic_stat_notify_large";
// Seconds in a day, 24 * 60 * 60; the last reminder's delay of 4 * kDay is 345600 seconds.
constexpr std::int64_t kDay = 86400;

struct Reminder {
    std::int32_t badge;
    const char* title;
    const char* text;
    std::int64_t delaySeconds;
};

// The first title has no full stop; the others do.
constexpr std::array<Reminder, 3> kReminders{{
    {1, "Let's Play Pawdo again", "Fortune favors the bold.", 1 * kDay},
    {2, "Let's Play Pawdo again.", "A picture is worth a thousand words.", 2 * kDay},
    {3, "Let's Play Pawdo again.", "Actions speak louder than words.", 4 * kDay},
}};

engine::NotificationChannel channel() {
    return {kChannelId, "PushTest", "通知の説明", engine::NotificationImportance::High};
}

engine::NotificationRequest request(const Reminder& reminder) {
    return {reminder.title, reminder.text, reminder.badge, reminder.delaySeconds, kChannelId, kSmallIcon, kLargeIcon};
}

}  // namespace

// Gaining and losing focus are handled alike.
void LocalPushTest::onFocusChange(bool /*focused*/) {
    engine::LocalNotifications* notifications = world().service<engine::LocalNotifications>();
    // Without the service a debug build stops here; with NDEBUG defined the assert vanishes and
    // the check below returns quietly.
    assert(notifications && "the world has a local-notification service");
    if (!notifications) return;
    notifications->registerChannel(channel());
    // Cancelling comes before scheduling: after the loop it would remove the new reminders, and
    // without it each focus change would add three more.
    notifications->cancelAllPending();
    for (const Reminder& reminder : kReminders) notifications->schedule(request(reminder));
}

}  // namespace game
