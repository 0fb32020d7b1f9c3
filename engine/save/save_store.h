// The save store: the game's persistent key-value store of integers and texts,
// kept in SQLite at `<data dir>/save.db`.
//
// Reads are served from a cache loaded at open, so every read sees every
// earlier write at once. Writes change the cache and mark the key pending;
// the world calls commit() once at the end of each tick, which writes every
// pending key in one transaction. A crash therefore never keeps half of a
// multi-key update (a cleared stage writes coins and the stage number
// together), and a tick without writes costs no SQLite call at all.
//
// Durability: the database runs in WAL mode with synchronous=NORMAL. Each
// commit is atomic, and a crash of the game loses nothing committed (the WAL
// is in the operating system's hands the moment COMMIT returns). Only a power
// cut or OS crash can lose the last few commits since the last checkpoint,
// and even then the file stays consistent. synchronous=FULL would add an
// fsync to every commit, a stall of milliseconds on phone flash in the
// middle of a frame, to protect a few seconds of progress against power loss.
//
// Failures never reach the game, which has no way to handle them: a damaged
// file is moved aside (see damaged_file.h) and the game starts fresh; a file
// that cannot be opened at all leaves the store running in memory; a commit
// that fails keeps its writes pending for the next commit. Each of these
// writes one line to the debug log.
#pragma once

#include "engine/device/debug_log.h"
#include "engine/save/data_dir.h"
#include "engine/save/sqlite_database.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using SaveValue = std::variant<std::int32_t, std::string>;

struct SaveEntry {
    std::string key;
    SaveValue value;
};

class SaveStore {
public:
    // Opens or creates `dir / "save.db"`, creating `dir` when missing. Never
    // fails: problems are logged and handled as described above. `log` must
    // outlive the store.
    static std::unique_ptr<SaveStore> open(const std::filesystem::path& dir, DebugLog& log);
    // Commits what is pending, then closes.
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // 0 when never written, or when the key holds a text.
    std::int32_t readInt(std::string_view key) const;
    // "" when never written, or when the key holds an integer.
    std::string readText(std::string_view key) const;
    // A key holds one value: writing the other kind replaces it.
    void writeInt(std::string_view key, std::int32_t value);
    void writeText(std::string_view key, std::string_view value);

    bool hasPendingWrites() const { return !pending_.empty(); }
    // Writes every pending key as one transaction; makes no SQLite call when
    // nothing is pending. On failure the keys stay pending for the next call.
    void commit();

    // Every key with its value, sorted by key.
    std::vector<SaveEntry> entries() const;
    // Calls into SQLite through the store's database since it was opened:
    // an idle tick must not add any.
    std::uint64_t sqliteCallCount() const { return database_->callCount(); }
    // Where the store lives, or would live when it fell back to memory.
    const std::filesystem::path& file() const { return file_; }
    // The same database, for adapters that keep tables of their own in it.
    SqliteDatabase& database() { return *database_; }

private:
    using Cache = std::map<std::string, SaveValue, std::less<>>;

    SaveStore(std::filesystem::path file, DebugLog& log);
    void openOrRecover();
    void readFile();
    void prepareForWrites();
    bool moveAside(const std::string& problem);
    void openInMemory(const std::string& reason);
    void close();
    void createTable();
    void writeValue(std::string_view key, SaveValue value);
    void writePending();
    std::string rollback();
    void logCommitFailure(const std::string& reason);

    std::filesystem::path file_;
    DebugLog& log_;
    std::unique_ptr<SqliteDatabase> database_;
    std::optional<SqliteStatement> upsert_;  // declared after database_: it goes first
    Cache cache_;
    std::set<std::string, std::less<>> pending_;
    // True from a failed commit until one succeeds, so a lasting failure (a
    // full disk) logs one line rather than one per tick.
    bool failing_ = false;
};

}  // namespace engine
