#include "engine/services/notifications/stored_notifications.h"

#include <cassert>

#include "engine/save/sqlite_database.h"

namespace engine {

namespace {

// IF NOT EXISTS lets rows from an earlier run survive, and also means that editing a column here
// does not alter a table already on disk. SQLite assigns the notification id as one above the
// largest present, so an id can be used again after a cancel.
constexpr std::string_view createTablesSql = R"(
CREATE TABLE IF NOT EXISTS notification_channels (
    id TEXT PRIMARY KEY NOT NULL,
    name TEXT NOT NULL,
    description TEXT NOT NULL,
    importance INTEGER NOT NULL
) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS notifications (
    id INTEGER PRIMARY KEY,
    channel TEXT NOT NULL,
    title TEXT NOT NULL,
    text TEXT NOT NULL,
    badge INTEGER NOT NULL,
    small_icon TEXT NOT NULL,
    large_icon TEXT NOT NULL,
    due INTEGER NOT NULL,
    delivered INTEGER NOT NULL DEFAULT 0
))";

// Resets a statement before and after one use, so no read stays open
// between uses (an open read would hold the database's snapshot).
class Use {
public:
    // SQLite refuses new bindings on a statement that has been stepped and not reset, so the reset
    // comes before the caller binds.
    explicit Use(SqliteStatement& statement) : statement_(statement) { statement_.reset(); }
    // Runs on early returns and exceptions too, such as when a lookup finds no row.
    ~Use() { statement_.reset(); }
    Use(const Use&) = delete;
    Use& operator=(const Use&) = delete;
    SqliteStatement* operator->() { return &statement_; }

private:
    SqliteStatement& statement_;
};

}  // namespace

// The tables must exist before this is constructed, because preparing a statement checks the
// tables and columns it names.
struct StoredNotifications::Statements {
    explicit Statements(SqliteDatabase& db)
        : upsertChannel(db.prepare("INSERT INTO notification_channels (id, name, description, importance) "
                                   "VALUES (?1, ?2, ?3, ?4) ON CONFLICT (id) DO UPDATE SET "
                                   "name = excluded.name, description = excluded.description, "
                                   "importance = excluded.importance")),
          selectChannel(db.prepare("SELECT name, description, importance FROM notification_channels WHERE id = ?1")),
          insert(db.prepare("INSERT INTO notifications (channel, title, text, badge, small_icon, large_icon, due) "
                            "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)")),
          cancelPending(db.prepare("DELETE FROM notifications WHERE delivered = 0")),
          markDelivered(db.prepare("UPDATE notifications SET delivered = 1 WHERE delivered = 0 AND due <= ?1")),
          nextDue(db.prepare("SELECT min(due) FROM notifications WHERE delivered = 0")),
          list(db.prepare("SELECT id, title, text, badge, channel, small_icon, large_icon, due FROM notifications "
                          "WHERE delivered = ?1 ORDER BY due, id")) {}

    SqliteStatement upsertChannel;
    SqliteStatement selectChannel;
    SqliteStatement insert;
    SqliteStatement cancelPending;
    SqliteStatement markDelivered;
    SqliteStatement nextDue;
    SqliteStatement list;
};

StoredNotifications::StoredNotifications(SaveStore& store, const DeviceClock& clock, DebugLog& log)
    : clock_(clock), log_(log) {
    open(saveDatabase(store));
}

// Defined here, where Statements is complete, as its unique_ptr needs. Members are destroyed in
// reverse order of declaration, so the statements go before the in-memory database they may belong
// to.
StoredNotifications::~StoredNotifications() = default;

void StoredNotifications::open(SqliteDatabase* database) {
    try {
        // A missing database is thrown as an error so that it takes the same fallback as a failed
        // table set-up.
        if (!database) throw SqliteError(0, "the save store cannot write its file");
        database->exec(createTablesSql);
        statements_ = std::make_unique<Statements>(*database);
    } catch (const SqliteError& error) {
        log_.write(std::string("Notifications: cannot keep reminders in the save database (") + error.what() +
                   "); they are kept in memory only, for this run");
        ownDatabase_ = std::make_unique<SqliteDatabase>(SqliteDatabase::inMemory);
        ownDatabase_->exec(createTablesSql);
        statements_ = std::make_unique<Statements>(*ownDatabase_);
    }
    // Picks up notifications left pending by an earlier run; those that came due in between are
    // delivered at the next check.
    refreshNextDue();
}

void StoredNotifications::failed(const std::string& action, const std::exception& error) {
    log_.write("Notifications: " + action + " failed (" + error.what() + ")");
}

void StoredNotifications::registerChannel(const NotificationChannel& channel) {
    try {
        Use upsert(statements_->upsertChannel);
        upsert->bind(1, channel.id);
        upsert->bind(2, channel.name);
        upsert->bind(3, channel.description);
        upsert->bind(4, static_cast<std::int64_t>(channel.importance));
        upsert->step();
    } catch (const SqliteError& error) {
        failed("registering channel \"" + channel.id + "\"", error);
    }
}

void StoredNotifications::cancelAllPending() {
    // With a notification due at 100 and the clock at 105, leaving this out would delete it as
    // pending although its time has passed.
    deliverDue();  // what has come due is delivered, not cancelled
    try {
        Use cancel(statements_->cancelPending);
        cancel->step();
        // Nothing is pending now, so no query is needed. If the delete throws, this is skipped and
        // the cached time still matches the rows that remain.
        nextDue_.reset();
    } catch (const SqliteError& error) {
        failed("cancelling the pending notifications", error);
    }
}

void StoredNotifications::schedule(const NotificationRequest& request) {
    assert(request.delaySeconds >= 0 && "a notification is due now or later");
    // A failed read of the channel also gives nullopt, so the notification is dropped in that case
    // as well, after a log line for each.
    if (!channel(request.channelId)) {
        log_.write("Notifications: no channel \"" + request.channelId + "\" is registered; \"" + request.title +
                   "\" is not scheduled");
        return;
    }
    const std::int64_t due = clock_.nowEpochSeconds() + request.delaySeconds;
    try {
        Use insert(statements_->insert);
        insert->bind(1, request.channelId);
        insert->bind(2, request.title);
        insert->bind(3, request.text);
        insert->bind(4, std::int64_t{request.badge});
        insert->bind(5, request.smallIcon);
        insert->bind(6, request.largeIcon);
        insert->bind(7, due);
        insert->step();
        // Updated only after the insert succeeded. At clock 1000 with a delay of 60, due is 1060:
        // a cached 1500 drops to 1060, while a cached 1030 stays.
        if (!nextDue_ || due < *nextDue_) nextDue_ = due;
    } catch (const SqliteError& error) {
        failed("scheduling \"" + request.title + "\"", error);
    }
}

std::optional<NotificationChannel> StoredNotifications::channel(const std::string& id) {
    try {
        Use select(statements_->selectChannel);
        select->bind(1, id);
        if (!select->step()) return std::nullopt;
        return NotificationChannel{id, select->columnText(0), select->columnText(1),
                                   static_cast<NotificationImportance>(select->columnInt(2))};
    } catch (const SqliteError& error) {
        failed("reading channel \"" + id + "\"", error);
        return std::nullopt;
    }
}

std::vector<StoredNotification> StoredNotifications::pending() { return list(false); }

std::vector<StoredNotification> StoredNotifications::delivered() { return list(true); }

std::vector<StoredNotification> StoredNotifications::list(bool wantDelivered) {
    deliverDue();
    std::vector<StoredNotification> found;
    try {
        Use select(statements_->list);
        select->bind(1, std::int64_t{wantDelivered ? 1 : 0});
        while (select->step()) {
            // Column numbers follow the SELECT order of the list statement, which matches the
            // field order of StoredNotification; change all three together.
            found.push_back({select->columnInt(0), select->columnText(1), select->columnText(2),
                             static_cast<std::int32_t>(select->columnInt(3)), select->columnText(4),
                             select->columnText(5), select->columnText(6), select->columnInt(7)});
        }
    } catch (const SqliteError& error) {
        failed("listing the notifications", error);
    }
    return found;
}

void StoredNotifications::advanceUnscaled(World& /*world*/, float /*unscaledSeconds*/) { deliverDue(); }

void StoredNotifications::deliverDue() {
    if (!nextDue_) return;
    const std::int64_t now = clock_.nowEpochSeconds();
    // Due exactly now counts as delivered, matching the due <= ?1 of the update.
    if (now < *nextDue_) return;
    try {
        Use mark(statements_->markDelivered);
        mark->bind(1, now);
        mark->step();
    } catch (const SqliteError& error) {
        failed("delivering the notifications due", error);
    }
    // Finds the next time after the rows just delivered. If the update failed, they are still
    // pending, so the same due time comes back and the next check tries again.
    refreshNextDue();
}

void StoredNotifications::refreshNextDue() {
    nextDue_.reset();
    try {
        Use select(statements_->nextDue);
        // min() over no rows still yields one row, holding NULL, so the column type tells an empty
        // set from a real due time.
        if (select->step() && select->columnType(0) == SqliteColumnType::Integer) nextDue_ = select->columnInt(0);
    } catch (const SqliteError& error) {
        failed("reading the next due time", error);
    }
}

}  // namespace engine
