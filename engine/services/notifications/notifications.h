// The device's local notifications as the game sees them: channels, and
// notifications scheduled to show after a delay, which can be cancelled
// while they are still pending. A notification that has been delivered is
// the device's and stays.
#pragma once

#include <cstdint>
#include <string>

namespace engine {

// The platform's scale: none 0, low 2, default 3, high 4.
enum class NotificationImportance : std::int32_t { None = 0, Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    NotificationImportance importance = NotificationImportance::Default;
};

struct NotificationRequest {
    std::string title;
    std::string text;
    std::int32_t badge = 0;
    std::int64_t delaySeconds = 0;  // from now; due at the device's local time plus this
    std::string channelId;
    std::string smallIcon;  // icon resources of the app, by name
    std::string largeIcon;
};

class LocalNotifications {
public:
    virtual ~LocalNotifications() = default;
    // Registers the channel, or updates it when its id is known.
    virtual void registerChannel(const NotificationChannel& channel) = 0;
    // Cancels every notification of the app that is scheduled and not yet delivered.
    virtual void cancelAllPending() = 0;
    virtual void schedule(const NotificationRequest& request) = 0;
};

}  // namespace engine
