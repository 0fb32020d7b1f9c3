// A thin wrapper over one SQLite connection, for the engine adapters that keep
// tables in the save database (the save store, pending notifications): the
// save module's face for the rest of the engine, never for game code. It
// hides the SQLite types, turns every failed call into a SqliteError carrying
// SQLite's own message, and counts every call into SQLite so tests and
// benchmarks can prove an idle tick touches the database not at all.
#pragma once

#include "engine/engine_only.h"

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteDatabase;

// A failed SQLite call: what() reads "<what was attempted>: <SQLite's message>".
class SqliteError : public std::runtime_error {
public:
    SqliteError(int code, const std::string& message, std::string reason = {})
        : std::runtime_error(message), code_(code), reason_(reason.empty() ? message : std::move(reason)) {}
    // SQLite's primary result code (SQLITE_BUSY, SQLITE_CORRUPT, ...).
    int code() const { return code_; }
    // SQLite's message alone ("database is locked"), for short notices.
    const std::string& reason() const { return reason_; }

private:
    int code_;
    std::string reason_;
};

// How a file is opened. Immutable reads the main file alone, taking no locks
// and needing no companion files: for a file whose folder cannot be written.
enum class SqliteOpenMode { ReadWrite, ReadOnly, Immutable };

enum class SqliteColumnType { Integer, Float, Text, Blob, Null };

// A prepared statement. Parameters are numbered from 1, columns from 0, as in
// SQLite. Reuse it by calling reset() before binding the next parameters.
class SqliteStatement {
public:
    SqliteStatement(SqliteDatabase& db, sqlite3_stmt* stmt) : db_(&db), stmt_(stmt) {}
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;
    ~SqliteStatement();

    void bind(int index, std::int64_t value);
    void bind(int index, std::string_view value);  // the text is copied
    void bindNull(int index);

    // Runs to the next row: true when a row is ready, false when done.
    bool step();
    // Makes the statement ready to run again and clears its parameters.
    void reset();

    SqliteColumnType columnType(int column) const;
    std::int64_t columnInt(int column) const;
    std::string columnText(int column) const;

private:
    void check(int rc, std::string_view action) const;

    SqliteDatabase* db_;
    sqlite3_stmt* stmt_;
};

class SqliteDatabase {
public:
    // Opens `file` for reading and writing, creating it when missing, or
    // for reading only.
    explicit SqliteDatabase(const std::filesystem::path& file, SqliteOpenMode mode = SqliteOpenMode::ReadWrite);
    // A private database that lives in memory only.
    static constexpr std::string_view inMemory = ":memory:";
    ~SqliteDatabase();
    // Statements keep a pointer to their database, so it never moves.
    SqliteDatabase(const SqliteDatabase&) = delete;
    SqliteDatabase& operator=(const SqliteDatabase&) = delete;

    SqliteStatement prepare(std::string_view sql);
    // Runs statements that take no parameters and return no rows.
    void exec(std::string_view sql);
    // Runs a statement that returns one text value (e.g. a PRAGMA) and gives it.
    std::string queryText(std::string_view sql);
    // False outside BEGIN .. COMMIT, including after SQLite rolled a failed
    // transaction back by itself (disk full, I/O error).
    bool inTransaction();
    // Closing then leaves the write-ahead log as it is instead of copying it
    // into the main file, for a file that must be kept as it was found.
    void keepWalOnClose();
    // How long a call waits for another connection's lock before it fails
    // with SQLITE_BUSY; 0 (the default) fails at once.
    void setBusyTimeout(int milliseconds);
    // True when SQLite opened the file read-only (no permission to write).
    bool isReadOnly();

    std::uint64_t callCount() const { return calls_; }

private:
    friend class SqliteStatement;
    void countCall() { ++calls_; }
    [[noreturn]] void fail(int rc, std::string_view action) const;

    sqlite3* db_ = nullptr;
    std::uint64_t calls_ = 0;
};

class SaveStore;

// The save database while the store writes its file, else nullptr (an adapter
// then keeps its tables in memory for the run). It stays open and in place
// for the store's life once handed out.
SqliteDatabase* saveDatabase(SaveStore& store);

}  // namespace engine
