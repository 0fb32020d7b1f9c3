// The save store: the game's persistent key-value store of integers and texts,
// kept in SQLite at `<data dir>/save.db`. Components use its four read and
// write operations only; the programs that own a world also open, commit,
// list and listen to it. Nothing of SQLite shows here.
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
// Failures never reach the game's components, which have no way to handle
// them; each one is a store message (below):
// - a damaged file is moved aside and the game starts fresh; a file of which
//   only some rows cannot be read (a wrongly typed value) keeps every good
//   key, and a copy of it is set aside;
// - a good file that cannot be opened for writing (read-only, locked, disk
//   full) is read as far as it can be, so the player keeps their progress;
//   writes are kept in memory and committed once the file can be written;
// - a file that cannot be read at all leaves the store in memory for the
//   run, and the file untouched;
// - a commit that fails keeps its writes pending for the next commit.
//
// One running copy of the game owns a save at a time: the store holds an
// advisory lock on `<data dir>/save.lock` while it lives (the system lets
// go of it when the process ends, however it ends). A store that finds the
// save owned by another copy shows what the file holds and writes nothing
// to it for its whole life, so neither copy overwrites the other's progress.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/listeners.h"
#include "engine/device/debug_log.h"
#include "engine/device/device.h"

namespace engine {

using SaveValue = std::variant<std::int32_t, std::string>;

struct SaveEntry {
    std::string key;
    SaveValue value;
};

// A text the player reads, in each language the game speaks.
struct PlayerText {
    std::string english;
    std::string japanese;
};

// Something the player or a developer should know about the store. `line`
// is also written to the debug log. `notice` is the short text the game
// shows on screen (English; `noticeJapanese` beside it), empty when the
// player need not be told.
struct SaveMessage {
    std::string line;
    std::string notice;
    std::string noticeJapanese;

    SaveMessage(std::string said, PlayerText told = {})
        : line(std::move(said)), notice(std::move(told.english)), noticeJapanese(std::move(told.japanese)) {}
    const std::string& noticeIn(Language language) const {
        return language == Language::Japanese && !noticeJapanese.empty() ? noticeJapanese : notice;
    }
};

// "Progress cannot be saved right now" for `reason`, the store's and the
// browser's lasting storage's notice alike.
PlayerText cannotSaveNotice(const PlayerText& reason);

class SaveStore {
public:
    // Opens or creates `dir / "save.db"`, creating `dir` when missing. Never
    // fails: problems are handled as described above. `log` must outlive the
    // store.
    static std::unique_ptr<SaveStore> open(const std::filesystem::path& dir, DebugLog& log);
    // Commits what is pending, then closes.
    ~SaveStore();
    SaveStore(const SaveStore&) = delete;
    SaveStore& operator=(const SaveStore&) = delete;

    // --- what components use ---
    // 0 when never written, or when the key holds a text.
    std::int32_t readInt(std::string_view key) const;
    // "" when never written, or when the key holds an integer.
    std::string readText(std::string_view key) const;
    // A key holds one value: writing the other kind replaces it.
    void writeInt(std::string_view key, std::int32_t value);
    void writeText(std::string_view key, std::string_view value);

    // --- what the world and the programs use ---
    bool hasPendingWrites() const { return !pending_.empty(); }
    // Writes every pending key as one transaction; makes no SQLite call when
    // nothing is pending. On failure the keys stay pending for the next call;
    // a store that could not write its file tries to open it again now and then.
    void commit();
    // Called after each commit that put writes into the file (not after one
    // that failed or had nothing to write), so a platform whose files live
    // in memory can copy the file to lasting storage then (the web build).
    void onCommitted(std::function<void()> hook) { committed_ = std::move(hook); }
    // Heard at the end of each commit() call that leaves nothing pending:
    // every write made so far is in the file (or this run has no file it
    // could ever write). What must never run ahead of the save, such as the
    // analytics line of a reward, waits for it.
    struct UpToDate {};
    [[nodiscard]] Subscription listenToSaved(const Listeners<UpToDate>::Listener& listener) {
        return saved_.add(listener);
    }
    // Every key with its value, sorted by key.
    std::vector<SaveEntry> entries() const;
    // Where the store lives, or would live when it cannot write there.
    const std::filesystem::path& file() const { return file_; }
    // Every message since the store opened, in order.
    const std::vector<SaveMessage>& messages() const { return messages_; }
    // The listener is given every earlier message first (most come while
    // the world is built, before anyone could listen), then each new one,
    // while the subscription lives.
    [[nodiscard]] Subscription listen(const Listeners<SaveMessage>::Listener& listener);

    // The store's SQLite side, defined inside the engine.
    struct Connection;

private:
    friend Connection* connectionOf(SaveStore& store);

    using Cache = std::map<std::string, SaveValue, std::less<>>;

    SaveStore(std::filesystem::path file, DebugLog& log);
    void openFile();
    void openAsReader();
    void notOwner();
    void readFile();
    bool readReadOnly(const std::string& problem, const PlayerText& reason);
    void prepareForWrites();
    bool moveAside(const std::string& problem);
    void setBadRowsAside();
    void cannotWrite(const std::string& problem, const PlayerText& reason);
    void openInMemory(const std::string& problem, const PlayerText& reason);
    bool retryOpening();
    bool ownsSave();
    void writeValue(std::string_view key, SaveValue value);
    void writePending();
    std::string rollback();
    void logCommitFailure(const std::string& problem, const PlayerText& reason);
    void say(std::string line, PlayerText notice = {});

    std::filesystem::path file_;
    DebugLog& log_;
    std::unique_ptr<Connection> connection_;
    Cache cache_;
    std::set<std::string, std::less<>> pending_;
    // Keys found in the file that could not be read: set aside (a copy of
    // the file is kept) and deleted from it once it can be written.
    std::vector<std::string> badRows_;
    std::vector<SaveMessage> messages_;
    Listeners<SaveMessage> listeners_;
    Listeners<UpToDate> saved_;
    // True from a failed commit until one succeeds, so a lasting failure (a
    // full disk) logs one line rather than one per tick.
    bool failing_ = false;
    // Commits since the file was last tried, while it cannot be written.
    int commitsSinceRetry_ = 0;
    std::function<void()> committed_;
};

// Where the game keeps its data (the save database, analytics lines), one
// rule for every program: PAWDO_DATA_DIR when set, else
// $XDG_DATA_HOME/pawdo, else ~/.local/share/pawdo.
std::filesystem::path defaultDataDir();

}  // namespace engine
