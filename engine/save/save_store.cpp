#include "engine/save/save_store.h"

#include "engine/save/damaged_file.h"

#include <sqlite3.h>

#include <cassert>
#include <ctime>
#include <limits>
#include <system_error>

namespace engine {

namespace {

// One row per key. The CHECK ties the value's type to its kind, so a row the
// store could not read back is refused at write time, whoever writes it.
constexpr std::string_view createTableSql = R"(
CREATE TABLE IF NOT EXISTS save_values (
    key TEXT PRIMARY KEY NOT NULL,
    kind TEXT NOT NULL,
    value NOT NULL,
    CHECK ((kind = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647)
        OR (kind = 'text' AND typeof(value) = 'text'))
) WITHOUT ROWID)";

constexpr std::string_view tableExistsSql =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'save_values'";

constexpr std::string_view selectAllSql = "SELECT key, kind, value FROM save_values";

constexpr std::string_view upsertSql =
    "INSERT INTO save_values (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// Errors that mean the file itself is bad, as opposed to the file being out
// of reach for now (locked by another process, no permission, I/O error):
// only a bad file is moved aside, never one that might still be good.
bool meansDamage(int code) {
    // SQLITE_ERROR while loading comes from our fixed statements meeting a
    // table of another shape.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT || code == SQLITE_ERROR;
}

SqliteError damage(const std::string& what) { return SqliteError(SQLITE_CORRUPT, what); }

SaveValue readRow(const SqliteStatement& row, const std::string& key) {
    const std::string kind = row.columnText(1);
    if (kind == "int" && row.columnType(2) == SqliteColumnType::Integer) {
        const std::int64_t value = row.columnInt(2);
        if (value >= std::numeric_limits<std::int32_t>::min() && value <= std::numeric_limits<std::int32_t>::max()) {
            return static_cast<std::int32_t>(value);
        }
    }
    if (kind == "text" && row.columnType(2) == SqliteColumnType::Text) return row.columnText(2);
    throw damage("key \"" + key + "\" holds a value of kind \"" + kind + "\" that cannot be read");
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path file, DebugLog& log) : file_(std::move(file)), log_(log) {}

std::unique_ptr<SaveStore> SaveStore::open(const std::filesystem::path& dir, DebugLog& log) {
    std::unique_ptr<SaveStore> store(new SaveStore(dir / "save.db", log));
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        store->openInMemory("cannot create " + dir.string() + " (" + error.message() + ")");
    } else {
        store->openOrRecover();
    }
    return store;
}

SaveStore::~SaveStore() {
    commit();
    if (hasPendingWrites()) {
        log_.write("Save store: closing " + file_.string() + " with " + std::to_string(pending_.size()) +
                   " writes not saved");
    }
}

void SaveStore::openOrRecover() {
    try {
        readFile();
    } catch (const SqliteError& error) {
        if (!meansDamage(error.code())) {
            openInMemory("cannot open " + file_.string() + " (" + error.what() + ")");
            return;
        }
        if (!moveAside(error.what())) return;
        try {
            readFile();
        } catch (const SqliteError& again) {
            openInMemory("cannot create a fresh " + file_.string() + " (" + again.what() + ")");
            return;
        }
    }
    try {
        prepareForWrites();
    } catch (const SqliteError& error) {
        // The file read fine, so it is kept as it is and what it held stays
        // in the cache for this run (a read-only file, say).
        openInMemory("cannot write to " + file_.string() + " (" + error.what() + ")");
    }
}

// Checks and reads the file without writing to it, so a damaged one is moved
// aside exactly as it was found. The cache is set only once every row has
// been read: a file that fails half-way leaves nothing of itself behind.
void SaveStore::readFile() {
    database_ = std::make_unique<SqliteDatabase>(file_);
    const std::string check = database_->queryText("PRAGMA quick_check");
    if (check != "ok") throw damage("quick_check: " + check);
    if (database_->queryText(tableExistsSql) == "0") return;
    Cache loaded;
    SqliteStatement row = database_->prepare(selectAllSql);
    while (row.step()) {
        std::string key = row.columnText(0);
        SaveValue value = readRow(row, key);
        loaded.insert_or_assign(std::move(key), std::move(value));
    }
    cache_ = std::move(loaded);
}

void SaveStore::prepareForWrites() {
    const std::string mode = database_->queryText("PRAGMA journal_mode = WAL");
    if (mode != "wal") log_.write("Save store: " + file_.string() + " runs in journal mode " + mode + ", not WAL");
    database_->exec("PRAGMA synchronous = NORMAL");
    createTable();
}

// Gives false when the file could not be moved and the store went to memory.
bool SaveStore::moveAside(const std::string& problem) {
    if (database_) database_->keepWalOnClose();
    close();  // release the file before renaming it
    std::filesystem::path movedTo;
    try {
        movedTo = moveDamagedAside(file_, std::time(nullptr));
    } catch (const std::filesystem::filesystem_error& error) {
        openInMemory(file_.string() + " is damaged (" + problem + ") and cannot be moved aside (" + error.what() + ")");
        return false;
    }
    log_.write("Save store: " + file_.string() + " is damaged (" + problem + "); moved to " + movedTo.string() +
               ", starting fresh");
    return true;
}

void SaveStore::openInMemory(const std::string& reason) {
    close();
    log_.write("Save store: " + reason + "; progress is kept in memory only, for this run");
    database_ = std::make_unique<SqliteDatabase>(SqliteDatabase::inMemory);
    createTable();
}

void SaveStore::close() {
    upsert_.reset();
    database_.reset();
}

void SaveStore::createTable() {
    database_->exec(createTableSql);
    upsert_.emplace(database_->prepare(upsertSql));
}

std::int32_t SaveStore::readInt(std::string_view key) const {
    const auto found = cache_.find(key);
    if (found == cache_.end()) return 0;
    const auto* value = std::get_if<std::int32_t>(&found->second);
    return value != nullptr ? *value : 0;
}

std::string SaveStore::readText(std::string_view key) const {
    const auto found = cache_.find(key);
    if (found == cache_.end()) return {};
    const auto* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string();
}

void SaveStore::writeInt(std::string_view key, std::int32_t value) { writeValue(key, value); }

void SaveStore::writeText(std::string_view key, std::string_view value) { writeValue(key, std::string(value)); }

void SaveStore::writeValue(std::string_view key, SaveValue value) {
    cache_.insert_or_assign(std::string(key), std::move(value));
    pending_.emplace(key);
}

void SaveStore::commit() {
    if (pending_.empty()) return;
    try {
        writePending();
    } catch (const SqliteError& error) {
        logCommitFailure(error.what() + rollback());
        return;
    }
    pending_.clear();
    if (failing_) log_.write("Save store: commits to " + file_.string() + " work again");
    failing_ = false;
}

void SaveStore::writePending() {
    database_->exec("BEGIN IMMEDIATE");
    for (const std::string& key : pending_) {
        const auto found = cache_.find(key);
        assert(found != cache_.end() && "every pending key is in the cache");
        upsert_->reset();
        upsert_->bind(1, key);
        if (const auto* number = std::get_if<std::int32_t>(&found->second)) {
            upsert_->bind(2, std::string_view("int"));
            upsert_->bind(3, std::int64_t{*number});
        } else {
            upsert_->bind(2, std::string_view("text"));
            upsert_->bind(3, std::get<std::string>(found->second));
        }
        upsert_->step();
    }
    database_->exec("COMMIT");
}

// Ends a failed transaction so the next commit can begin one. SQLite has
// already rolled back by itself after some errors (disk full). Gives the
// rollback's own error, if any, to add to the log line.
std::string SaveStore::rollback() {
    upsert_->reset();
    try {
        if (database_->inTransaction()) database_->exec("ROLLBACK");
    } catch (const SqliteError& error) {
        return std::string("; then ") + error.what();
    }
    return {};
}

void SaveStore::logCommitFailure(const std::string& reason) {
    if (failing_) return;  // already said; one line per run of failures
    failing_ = true;
    log_.write("Save store: commit to " + file_.string() + " failed (" + reason + "); " +
               std::to_string(pending_.size()) + " writes kept and retried at the next commit");
}

std::vector<SaveEntry> SaveStore::entries() const {
    std::vector<SaveEntry> all;
    all.reserve(cache_.size());
    for (const auto& [key, value] : cache_) all.push_back({key, value});
    return all;
}

}  // namespace engine
