// The desktop build's local notifications: channels and scheduled
// notifications live in tables of the save database, each notification with
// its due time (the device's local time, in seconds since 1970 as if it were
// UTC), so they outlive the app as a device's would. A notification counts
// as delivered once the device clock reaches its due time, whether the app
// runs then or is started later; delivered ones are kept apart from the
// pending ones and cancelling leaves them be. The database is touched only
// by the operations and when a due time passes, never on an idle tick.
//
// A database failure never reaches the game: it writes one debug line and
// the operation is lost (the next reschedule makes up for it). Tables that
// cannot be set up in the save database are kept in memory for the run.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/device/debug_log.h"
#include "engine/device/device.h"
#include "engine/services/notifications/notifications.h"
#include "engine/world/engine_system.h"

namespace engine {

class World;
class SaveStore;
class SqliteDatabase;  // the save store's connection, inside the engine

struct StoredNotification {
    std::int64_t id = 0;  // in order of scheduling
    std::string title;
    std::string text;
    std::int32_t badge = 0;
    std::string channelId;
    std::string smallIcon;
    std::string largeIcon;
    std::int64_t dueSeconds = 0;
};

class StoredNotifications final : public LocalNotifications, public EngineSystem {
public:
    // Keeps its tables in the save database of `store` (in memory for the
    // run while the store cannot write its file). `store`, `clock` and `log`
    // must outlive the adapter.
    StoredNotifications(SaveStore& store, const DeviceClock& clock, DebugLog& log);
    ~StoredNotifications() override;

    void registerChannel(const NotificationChannel& channel) override;
    void cancelAllPending() override;
    void schedule(const NotificationRequest& request) override;

    // By due time, then in order of scheduling.
    std::vector<StoredNotification> pending();
    std::vector<StoredNotification> delivered();
    std::optional<NotificationChannel> channel(const std::string& id);

    void advanceUnscaled(World& world, float unscaledSeconds) override;

private:
    struct Statements;

    void open(SqliteDatabase* database);
    void deliverDue();
    void refreshNextDue();
    std::vector<StoredNotification> list(bool wantDelivered);
    void failed(const std::string& action, const std::exception& error);

    const DeviceClock& clock_;
    DebugLog& log_;
    std::unique_ptr<SqliteDatabase> ownDatabase_;  // only when the save database would not do
    std::unique_ptr<Statements> statements_;
    std::optional<std::int64_t> nextDue_;  // earliest due time still pending
};

// Installs the adapter on the world's save database and device clock.
StoredNotifications& installNotifications(World& world);

// The adapter of `world`, or nullptr when its notification service is another.
StoredNotifications* storedNotifications(World& world);

}  // namespace engine
