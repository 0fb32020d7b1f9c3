#include "engine/save/sqlite_database.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

namespace {

std::string describe(std::string_view action, const char* message) {
    std::string text(action);
    text += ": ";
    text += message;
    return text;
}

}  // namespace

// --- SqliteStatement ---

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : db_(other.db_), stmt_(std::exchange(other.stmt_, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    if (this != &other) {
        // The old handle is finalized here because the next lines overwrite it; the self check
        // above keeps a statement from finalizing its own handle.
        if (stmt_ != nullptr) sqlite3_finalize(stmt_);
        db_ = other.db_;
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

SqliteStatement::~SqliteStatement() {
    if (stmt_ != nullptr) sqlite3_finalize(stmt_);
}

void SqliteStatement::check(int rc, std::string_view action) const {
    if (rc != SQLITE_OK) db_->fail(rc, action);
}

void SqliteStatement::bind(int index, std::int64_t value) {
    db_->countCall();
    check(sqlite3_bind_int64(stmt_, index, value), "bind");
}

void SqliteStatement::bind(int index, std::string_view value) {
    db_->countCall();
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive this call.
    check(sqlite3_bind_text64(stmt_, index, value.data(), value.size(), SQLITE_TRANSIENT, SQLITE_UTF8), "bind");
}

void SqliteStatement::bindNull(int index) {
    db_->countCall();
    check(sqlite3_bind_null(stmt_, index), "bind");
}

bool SqliteStatement::step() {
    db_->countCall();
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    // Anything but a row or the end throws, a busy lock included, with the statement's SQL as the
    // action.
    db_->fail(rc, sqlite3_sql(stmt_));
}

void SqliteStatement::reset() {
    db_->countCall();
    // reset() repeats the error of the last step, which step() has already
    // thrown, so its result says nothing new.
    sqlite3_reset(stmt_);
    // sqlite3_reset keeps bound values; clearing them makes a parameter left unbound NULL instead
    // of the last run's value.
    sqlite3_clear_bindings(stmt_);
}

SqliteColumnType SqliteStatement::columnType(int column) const {
    db_->countCall();
    switch (sqlite3_column_type(stmt_, column)) {
        case SQLITE_INTEGER: return SqliteColumnType::Integer;
        case SQLITE_FLOAT: return SqliteColumnType::Float;
        case SQLITE_TEXT: return SqliteColumnType::Text;
        case SQLITE_BLOB: return SqliteColumnType::Blob;
        default: return SqliteColumnType::Null;
    }
}

std::int64_t SqliteStatement::columnInt(int column) const {
    db_->countCall();
    return sqlite3_column_int64(stmt_, column);
}

std::string SqliteStatement::columnText(int column) const {
    db_->countCall();
    const unsigned char* text = sqlite3_column_text(stmt_, column);
    if (text == nullptr) return {};
    // Asked after the text, so it counts the bytes of the UTF-8 form just returned; the explicit
    // size keeps embedded zero bytes.
    const int size = sqlite3_column_bytes(stmt_, column);
    return std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(size));
}

// --- SqliteDatabase ---

namespace {

int openFlags(SqliteOpenMode mode) {
    switch (mode) {
        case SqliteOpenMode::ReadWrite: return SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        case SqliteOpenMode::ReadOnly: return SQLITE_OPEN_READONLY;
        // Without the URI flag, "?immutable=1" would be taken as part of the file name.
        case SqliteOpenMode::Immutable: return SQLITE_OPEN_READONLY | SQLITE_OPEN_URI;
    }
    return SQLITE_OPEN_READONLY;
}

// "file:<path>?immutable=1", with the characters a URI reserves escaped.
std::string immutableUri(const std::filesystem::path& file) {
    std::string uri = "file:";
    for (const char c : file.string()) {
        if (c == '?' || c == '#' || c == '%') {
            static const char* const hex = "0123456789ABCDEF";
            uri += '%';
            // High half first: '?' is 0x3F and becomes %3F.
            uri += hex[(static_cast<unsigned char>(c) >> 4) & 0xf];
            uri += hex[static_cast<unsigned char>(c) & 0xf];
        } else {
            uri += c;
        }
    }
    return uri + "?immutable=1";
}

}  // namespace

SqliteDatabase::SqliteDatabase(const std::filesystem::path& file, SqliteOpenMode mode) {
    countCall();
    const std::string name = mode == SqliteOpenMode::Immutable ? immutableUri(file) : file.string();
    const int rc = sqlite3_open_v2(name.c_str(), &db_, openFlags(mode), nullptr);
    if (rc != SQLITE_OK) {
        // A failed open still hands back a handle that holds the message.
        const std::string reason = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc);
        // The destructor does not run when a constructor throws, so the handle is closed here,
        // after its message was copied.
        sqlite3_close(db_);
        throw SqliteError(rc & 0xff, describe("open " + file.string(), reason.c_str()), reason);
    }
}

SqliteDatabase::~SqliteDatabase() {
    // Every statement is finalized by its owner before the database goes.
    sqlite3_close(db_);
}

void SqliteDatabase::fail(int rc, std::string_view action) const {
    const char* reason = sqlite3_errmsg(db_);
    // The low byte is the primary code, which callers compare: SQLITE_IOERR_READ, 266, becomes 10,
    // SQLITE_IOERR.
    throw SqliteError(rc & 0xff, describe(action, reason), reason);
}

SqliteStatement SqliteDatabase::prepare(std::string_view sql) {
    countCall();
    sqlite3_stmt* stmt = nullptr;
    const int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
    if (rc != SQLITE_OK) fail(rc, sql);
    return SqliteStatement(*this, stmt);
}

void SqliteDatabase::exec(std::string_view sql) {
    countCall();
    const std::string text(sql);  // sqlite3_exec wants a terminated string
    const int rc = sqlite3_exec(db_, text.c_str(), nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) fail(rc, sql);
}

std::string SqliteDatabase::queryText(std::string_view sql) {
    SqliteStatement statement = prepare(sql);
    return statement.step() ? statement.columnText(0) : std::string();
}

bool SqliteDatabase::inTransaction() {
    countCall();
    // Autocommit is off from BEGIN until COMMIT or a rollback, including one SQLite does by
    // itself.
    return sqlite3_get_autocommit(db_) == 0;
}

void SqliteDatabase::setBusyTimeout(int milliseconds) {
    countCall();
    sqlite3_busy_timeout(db_, milliseconds);
}

bool SqliteDatabase::isReadOnly() {
    countCall();
    // A ReadWrite open can succeed on a write-protected file by falling back to read-only, so the
    // handle itself is asked.
    return sqlite3_db_readonly(db_, "main") == 1;
}

void SqliteDatabase::keepWalOnClose() {
    countCall();
    // Closing the last connection normally copies the WAL into the database and deletes it; this
    // setting, made before the close, leaves both as found.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
}

}  // namespace engine
