#include "engine/save/save.h"

#include <sqlite3.h>

#include <cassert>
#include <ctime>
#include <system_error>

#include "engine/save/internal/damaged_file.h"
#include "engine/save/internal/save_connection.h"

namespace engine {

namespace {

using Mode = SaveStore::Connection::Mode;

// A row the store can read back: its value fits its kind. The same test is
// the table's CHECK, so the store itself never writes another kind of row.
#define PAWDO_GOOD_ROW                                                                               \
    "((kind = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND 2147483647) " \
    "OR (kind = 'text' AND typeof(value) = 'text'))"

constexpr std::string_view createTableSql =
    "CREATE TABLE IF NOT EXISTS save_values ("
    " key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL,"
    " CHECK " PAWDO_GOOD_ROW ") WITHOUT ROWID";

constexpr std::string_view tableExistsSql =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name = 'save_values'";

// The last column says whether the row can be read; a NULL kind or value
// makes the test NULL, which counts as not.
constexpr std::string_view selectAllSql =
    "SELECT key, kind, value, coalesce(typeof(key) = 'text' AND " PAWDO_GOOD_ROW ", 0) FROM save_values";

constexpr std::string_view deleteBadRowsSql =
    "DELETE FROM save_values WHERE NOT coalesce(typeof(key) = 'text' AND " PAWDO_GOOD_ROW ", 0)";

#undef PAWDO_GOOD_ROW

constexpr std::string_view upsertSql =
    "INSERT INTO save_values (key, kind, value) VALUES (?1, ?2, ?3) "
    "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";

// How long opening waits for another program's lock on the file before it
// reads what it can without it. Commits never wait: a frame must not stall.
constexpr int kOpenBusyMilliseconds = 500;
// While the file cannot be written, every this many commits with writes
// waiting (about a second of play) try to open it again.
constexpr int kCommitsPerRetry = 50;

// Errors that mean the file itself is bad, as opposed to the file being out
// of reach for now (locked by another process, no permission, I/O error):
// only a bad file is moved aside, never one that might still be good.
bool meansDamage(int code) {
    // SQLITE_ERROR while loading comes from our fixed statements meeting a
    // table of another shape.
    return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_FORMAT || code == SQLITE_ERROR;
}

SqliteError damage(const std::string& what) { return SqliteError(SQLITE_CORRUPT, what); }

// Every line of PRAGMA quick_check; {"ok"} for a sound file.
std::vector<std::string> quickCheck(SqliteDatabase& db) {
    std::vector<std::string> lines;
    SqliteStatement check = db.prepare("PRAGMA quick_check");
    while (check.step()) lines.push_back(check.columnText(0));
    return lines;
}

// quick_check also tests each row against the table's CHECK and NOT NULL
// rules. A file whose only findings are such rows of save_values is sound:
// it is read row by row and the rows that break them are set aside.
bool onlyBadRows(const std::vector<std::string>& findings) {
    if (findings.empty() || findings == std::vector<std::string>{"ok"}) return false;
    for (const std::string& finding : findings) {
        const bool row = finding.rfind("CHECK constraint failed in save_values", 0) == 0 ||
                         finding.rfind("NULL value in save_values.", 0) == 0;
        if (!row) return false;
    }
    return true;
}

// A write-ahead log with commits in it, which a read that takes no locks
// (immutable) would not see.
bool hasLog(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file.string() + "-wal", error);
    return !error && size > 0;
}

// Errors of a read-only open that come from a folder SQLite cannot write
// its companion files into, which a read without locks gets round.
bool needsNoLocks(int code) { return code == SQLITE_CANTOPEN || code == SQLITE_READONLY; }

SaveValue readValue(const SqliteStatement& row) {
    if (row.columnText(1) == "int") return static_cast<std::int32_t>(row.columnInt(2));
    return row.columnText(2);
}

void openDatabase(SaveStore::Connection& connection, const std::filesystem::path& file, SqliteOpenMode mode) {
    connection.close();
    connection.database = std::make_unique<SqliteDatabase>(file, mode);
}

// What stands in the player's way, in words a player reads.
PlayerText playerReason(const SqliteError& error) {
    switch (error.code()) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED: return {"another program is using the save file", "別のプログラムがセーブファイルを使っています"};
        case SQLITE_FULL: return {"the disk is full", "ディスクがいっぱいです"};
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_CANTOPEN:
        case SQLITE_AUTH: return {"the save file cannot be written", "セーブファイルに書き込めません"};
        case SQLITE_IOERR: return {"the save file cannot be reached", "セーブファイルにアクセスできません"};
        default: return {error.reason(), error.reason()};
    }
}

const PlayerText kFolderNotWritable{"the save folder cannot be written", "セーブフォルダーに書き込めません"};

std::string quotedList(const std::vector<std::string>& keys) {
    std::string list;
    for (const std::string& key : keys) list += (list.empty() ? "\"" : ", \"") + key + "\"";
    return list;
}

}  // namespace

PlayerText cannotSaveNotice(const PlayerText& reason) {
    return {"Progress cannot be saved right now: " + reason.english + ". It will be saved again when possible.",
            "現在、進行状況を保存できません（" + reason.japanese + "）。保存できるようになり次第、保存します。"};
}

SaveStore::Connection* connectionOf(SaveStore& store) { return store.connection_.get(); }

SqliteDatabase* saveDatabase(SaveStore& store) {
    SaveStore::Connection& connection = *connectionOf(store);
    return connection.mode == Mode::Writing ? connection.database.get() : nullptr;
}

std::uint64_t sqliteCallCount(SaveStore& store) {
    const SaveStore::Connection& connection = *connectionOf(store);
    return connection.earlierCalls + (connection.database ? connection.database->callCount() : 0);
}

SaveStore::SaveStore(std::filesystem::path file, DebugLog& log)
    : file_(std::move(file)), log_(log), connection_(std::make_unique<Connection>()) {}

std::unique_ptr<SaveStore> SaveStore::open(const std::filesystem::path& dir, DebugLog& log) {
    std::unique_ptr<SaveStore> store(new SaveStore(dir / "save.db", log));
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) {
        store->cannotWrite("cannot create " + dir.string() + " (" + error.message() + ")",
                           {"the save folder cannot be made", "セーブフォルダーを作れません"});
    } else {
        store->openFile();
    }
    return store;
}

SaveStore::~SaveStore() {
    commitsSinceRetry_ = kCommitsPerRetry;  // one last try at a file that could not be written
    commit();
    if (hasPendingWrites()) {
        say("Save store: closing " + file_.string() + " with " + std::to_string(pending_.size()) +
            " writes not saved");
    }
    connection_->close();
}

Subscription SaveStore::listen(const Listeners<SaveMessage>::Listener& listener) {
    const std::vector<SaveMessage> earlier = messages_;  // the listener may cause messages of its own
    for (const SaveMessage& message : earlier) listener(message);
    return listeners_.add(listener);
}

void SaveStore::say(std::string line, PlayerText notice) {
    log_.write(line);
    messages_.emplace_back(std::move(line), std::move(notice));
    const SaveMessage said = messages_.back();
    listeners_.notify(said);
}

// --- opening ---------------------------------------------------------------

void SaveStore::openFile() {
    connection_->lock = SaveLock::take(file_.parent_path() / "save.lock");
    switch (connection_->lock.state()) {
        case SaveLock::State::InUse: openAsReader(); return;
        case SaveLock::State::Unavailable: {
            // Without the lock this copy must not write; the folder most
            // likely cannot be written anyway. Commits try again later.
            const std::string problem = connection_->lock.problem();
            if (!readReadOnly(problem, kFolderNotWritable)) return;
            badRows_.clear();  // set aside by the copy that can write the file
            cannotWrite("cannot write to " + file_.string() + " (" + problem + ")", kFolderNotWritable);
            return;
        }
        default: break;
    }
    try {
        openDatabase(*connection_, file_, SqliteOpenMode::ReadWrite);
        readFile();
    } catch (const SqliteError& error) {
        const std::string problem = error.what();
        if (!meansDamage(error.code())) {
            if (!readReadOnly(problem, playerReason(error))) return;
            setBadRowsAside();
            cannotWrite("cannot write to " + file_.string() + " (" + problem + ")", playerReason(error));
            return;
        }
        if (!moveAside(problem)) return;
        try {
            openDatabase(*connection_, file_, SqliteOpenMode::ReadWrite);
            readFile();
        } catch (const SqliteError& again) {
            cannotWrite("cannot create a fresh " + file_.string() + " (" + again.what() + ")", playerReason(again));
            return;
        }
    }
    setBadRowsAside();
    try {
        prepareForWrites();
    } catch (const SqliteError& error) {
        // The file read fine, so what it held stays in the cache for this
        // run and the writes wait for the file (a read-only file, say).
        cannotWrite("cannot write to " + file_.string() + " (" + error.what() + ")", playerReason(error));
    }
}

// Checks and reads the open file without writing to it, so a damaged one is moved
// aside exactly as it was found. The cache is set only once every row has
// been read: a file that fails half-way leaves nothing of itself behind.
// Rows that cannot be read are left out and listed in badRows_.
void SaveStore::readFile() {
    SqliteDatabase& db = *connection_->database;
    db.setBusyTimeout(kOpenBusyMilliseconds);
    const std::vector<std::string> findings = quickCheck(db);
    if (findings != std::vector<std::string>{"ok"} && !onlyBadRows(findings))
        throw damage("quick_check: " + (findings.empty() ? std::string("no answer") : findings.front()));
    if (db.queryText(tableExistsSql) == "0") return;
    Cache loaded;
    std::vector<std::string> bad;
    SqliteStatement row = db.prepare(selectAllSql);
    while (row.step()) {
        std::string key = row.columnText(0);
        if (row.columnInt(3) == 0) {
            bad.push_back(std::move(key));
            continue;
        }
        loaded.insert_or_assign(std::move(key), readValue(row));
    }
    cache_ = std::move(loaded);
    badRows_ = std::move(bad);
}

// The file is out of reach for writing (locked, no permission, full): reads
// what it can without writing, waiting a little for a lock first, then
// without locks at all when the folder cannot hold SQLite's companion files.
// Gives false when nothing could be read and the store went to memory.
bool SaveStore::readReadOnly(const std::string& problem, const PlayerText& reason) {
    for (const SqliteOpenMode mode : {SqliteOpenMode::ReadOnly, SqliteOpenMode::Immutable}) {
        // Without locks the log is not read: a file with commits in its log
        // would show older progress, which later writes would build on.
        if (mode == SqliteOpenMode::Immutable && hasLog(file_)) break;
        try {
            openDatabase(*connection_, file_, mode);
            readFile();
            connection_->close();
            return true;
        } catch (const SqliteError& error) {
            if (!needsNoLocks(error.code())) break;  // a lock or damage: reading without locks is not safe
        }
    }
    openInMemory("cannot open " + file_.string() + " (" + problem + ")", reason);
    return false;
}

// Another running copy owns the save: this one shows what the file holds
// and never writes to it, so neither copy overwrites the other's progress.
// Rows that cannot be read are left for the owner to set aside.
void SaveStore::openAsReader() {
    if (!readReadOnly(file_.string() + " is in use by another copy of the game",
                      {"the save is in use by another copy of the game",
                       "セーブがゲームの別のコピーで使われています"}))
        return;
    badRows_.clear();
    notOwner();
}

void SaveStore::notOwner() {
    connection_->close();
    connection_->mode = Mode::NotOwner;
    say("Save store: " + file_.string() + " is in use by another copy of the game (" +
            (file_.parent_path() / "save.lock").string() +
            " is locked); its progress is shown, nothing of this run is written to it",
        {"This save is open in another copy of the game: progress made here will not be saved.",
         "このセーブはゲームの別のコピーで開かれています。ここでの進行状況は保存されません。"});
}

void SaveStore::prepareForWrites() {
    SqliteDatabase& db = *connection_->database;
    if (db.isReadOnly()) throw SqliteError(SQLITE_READONLY, "the file is read-only");
    db.setBusyTimeout(0);
    const std::string mode = db.queryText("PRAGMA journal_mode = WAL");
    if (mode != "wal") say("Save store: " + file_.string() + " runs in journal mode " + mode + ", not WAL");
    db.exec("PRAGMA synchronous = NORMAL");
    db.exec(createTableSql);
    // A file SQLite can only read in place (its shared-memory file cannot be
    // made) opens without complaint; taking the write lock finds it out now
    // rather than at the first commit.
    db.exec("BEGIN IMMEDIATE");
    db.exec("ROLLBACK");
    if (!badRows_.empty()) {
        db.exec(deleteBadRowsSql);
        badRows_.clear();
    }
    connection_->upsert.emplace(db.prepare(upsertSql));
    connection_->mode = Mode::Writing;
}

// Gives false when the file could not be moved and the store went to memory.
bool SaveStore::moveAside(const std::string& problem) {
    if (connection_->database) connection_->database->keepWalOnClose();
    connection_->close();  // release the file before renaming it
    std::filesystem::path movedTo;
    try {
        movedTo = moveDamagedAside(file_, std::time(nullptr));
    } catch (const std::filesystem::filesystem_error& error) {
        openInMemory(file_.string() + " is damaged (" + problem + ") and cannot be moved aside (" + error.what() + ")",
                     {"the save file is damaged and cannot be moved aside",
                      "セーブファイルが壊れていて、別の場所に移せません"});
        return false;
    }
    say("Save store: " + file_.string() + " is damaged (" + problem + "); moved to " + movedTo.string() +
            ", starting fresh",
        {"Your previous save could not be read and was kept as " + movedTo.filename().string() +
             "; a new game has started.",
         "前のセーブを読み込めなかったため、" + movedTo.filename().string() + " として残しました。新しいゲームを始めます。"});
    return true;
}

// Rows that cannot be read are kept in a copy of the file; every other key
// stays, and the rows go from the file once it can be written.
void SaveStore::setBadRowsAside() {
    if (badRows_.empty()) return;
    std::string kept;
    PlayerText notice;
    try {
        const std::filesystem::path copy = copyDamagedAside(file_, std::time(nullptr));
        kept = "a copy of the file is kept as " + copy.string();
        notice = {"Part of your previous save could not be read and was kept as " + copy.filename().string() +
                      "; the rest of your progress is kept.",
                  "前のセーブの一部を読み込めなかったため、" + copy.filename().string() +
                      " として残しました。ほかの進行状況はそのままです。"};
    } catch (const std::filesystem::filesystem_error& error) {
        kept = std::string("no copy could be made (") + error.what() + ")";
        notice = {"Part of your previous save could not be read; the rest of your progress is kept.",
                  "前のセーブの一部を読み込めませんでした。ほかの進行状況はそのままです。"};
    }
    say("Save store: " + file_.string() + ": " + std::to_string(badRows_.size()) +
            " keys hold values that cannot be read (" + quotedList(badRows_) + "); they are set aside, " + kept +
            ", every other key is kept",
        notice);
}

void SaveStore::cannotWrite(const std::string& problem, const PlayerText& reason) {
    connection_->close();
    connection_->mode = Mode::Waiting;
    commitsSinceRetry_ = 0;
    say("Save store: " + problem + "; progress is kept in memory and saved once the file can be written",
        cannotSaveNotice(reason));
}

void SaveStore::openInMemory(const std::string& problem, const PlayerText& reason) {
    connection_->close();
    connection_->mode = Mode::MemoryOnly;
    cache_.clear();
    say("Save store: " + problem + "; progress is kept in memory only, for this run", cannotSaveNotice(reason));
}

// --- reads and writes ------------------------------------------------------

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

std::vector<SaveEntry> SaveStore::entries() const {
    std::vector<SaveEntry> all;
    all.reserve(cache_.size());
    for (const auto& [key, value] : cache_) all.push_back({key, value});
    return all;
}

// --- commits ---------------------------------------------------------------

void SaveStore::commit() {
    if (pending_.empty()) {
        saved_.notify({});
        return;
    }
    switch (connection_->mode) {
        case Mode::MemoryOnly:  // the cache is all there is
            pending_.clear();
            saved_.notify({});
            return;
        case Mode::NotOwner: return;  // nothing of this run goes to the file
        case Mode::Waiting:
            if (++commitsSinceRetry_ < kCommitsPerRetry) return;
            commitsSinceRetry_ = 0;
            if (!retryOpening()) return;
            break;
        case Mode::Writing: break;
    }
    try {
        writePending();
    } catch (const SqliteError& error) {
        logCommitFailure(error.what() + rollback(), playerReason(error));
        return;
    }
    pending_.clear();
    if (failing_) say("Save store: commits to " + file_.string() + " work again");
    failing_ = false;
    if (committed_) committed_();
    saved_.notify({});
}

// Opens the file for writing again, keeping the cache: it holds what the
// file held when it was read, plus the writes waiting to go in. Says
// nothing while the file stays out of reach; its first message said enough.
bool SaveStore::retryOpening() {
    std::error_code error;
    std::filesystem::create_directories(file_.parent_path(), error);
    if (error || !ownsSave()) return false;
    try {
        openDatabase(*connection_, file_, SqliteOpenMode::ReadWrite);
        prepareForWrites();
    } catch (const SqliteError&) {
        connection_->close();
        return false;
    }
    failing_ = true;  // the next successful commit says that saving works again
    return true;
}

// Takes the save's lock when this store does not hold it yet (its folder
// could not hold the lock file). Another copy that took the save meanwhile
// owns it from now on: this store's writes would overwrite its progress.
bool SaveStore::ownsSave() {
    if (connection_->lock.state() == SaveLock::State::Owned) return true;
    connection_->lock = SaveLock::take(file_.parent_path() / "save.lock");
    if (connection_->lock.state() == SaveLock::State::InUse) notOwner();
    return connection_->lock.state() == SaveLock::State::Owned;
}

void SaveStore::writePending() {
    SqliteDatabase& db = *connection_->database;
    SqliteStatement& upsert = *connection_->upsert;
    db.exec("BEGIN IMMEDIATE");
    for (const std::string& key : pending_) {
        const auto found = cache_.find(key);
        assert(found != cache_.end() && "every pending key is in the cache");
        upsert.reset();
        upsert.bind(1, key);
        if (const auto* number = std::get_if<std::int32_t>(&found->second)) {
            upsert.bind(2, std::string_view("int"));
            upsert.bind(3, std::int64_t{*number});
        } else {
            upsert.bind(2, std::string_view("text"));
            upsert.bind(3, std::get<std::string>(found->second));
        }
        upsert.step();
    }
    db.exec("COMMIT");
}

// Ends a failed transaction so the next commit can begin one. SQLite has
// already rolled back by itself after some errors (disk full). Gives the
// rollback's own error, if any, to add to the log line.
std::string SaveStore::rollback() {
    SqliteDatabase& db = *connection_->database;
    connection_->upsert->reset();
    try {
        if (db.inTransaction()) db.exec("ROLLBACK");
    } catch (const SqliteError& error) {
        return std::string("; then ") + error.what();
    }
    return {};
}

void SaveStore::logCommitFailure(const std::string& problem, const PlayerText& reason) {
    if (failing_) return;  // already said; one line per run of failures
    failing_ = true;
    say("Save store: commit to " + file_.string() + " failed (" + problem + "); " + std::to_string(pending_.size()) +
            " writes kept and retried at the next commit",
        cannotSaveNotice(reason));
}

}  // namespace engine
