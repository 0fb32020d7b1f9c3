// The save store on real SQLite files: values, reopening, crashes in the
// middle of a tick, damaged files, failing commits and the data directory.
#include "engine/save/save.h"
#include "engine/save/internal/data_dir.h"
#include "engine/save/internal/save_connection.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace {

using engine::SaveEntry;
using engine::SaveStore;
using engine::SqliteDatabase;

// Runs `body` in a child process that ends with _exit(0) right after it, as a
// crash would: no destructor runs, so nothing is committed or closed on the way out.
void inChildProcess(const std::function<void(engine::DebugLog&)>& body) {
    // The child works on a copy of this process's memory, so what `body` changes in captured
    // objects is lost to the parent. Results have to be checked through the files it leaves.
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        int code = 0;
        try {
            // The child logs to an object of its own; the lines vanish with it and do not disturb
            // the counts a test makes on log_.
            engine::DebugLog log;
            body(log);
        } catch (...) {
            code = 1;  // never back into the test runner from the child
        }
        // Locals of `body` are already destroyed by now, because it has returned. A body whose
        // store or connection must die open therefore calls _exit itself.
        _exit(code);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // A child killed by a signal fails the first half, one that threw or exited with another code
    // the second.
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

class SaveStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the unique name over the X's in place, so it needs a mutable string, and
        // `pattern` is the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "pawdo-save-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
    }
    // Runs after the test body, when the stores local to it are closed and no longer use the
    // directory.
    void TearDown() override { std::filesystem::remove_all(dir_); }

    // All stores of a test log to the same log_, so line counts add up over several opens unless
    // the test clears it.
    std::unique_ptr<SaveStore> open() { return SaveStore::open(dir_, log_); }
    std::filesystem::path file() const { return dir_ / "save.db"; }

    // Names in the data directory that match `pattern`.
    std::vector<std::string> namesMatching(const std::string& pattern) const {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(dir_)) {
            const std::string name = item.path().filename().string();
            // The whole name has to match, so a pattern without a trailing wildcard leaves out
            // companions such as "-wal" and "-shm".
            if (std::regex_match(name, std::regex(pattern))) names.push_back(name);
        }
        return names;
    }

    std::filesystem::path dir_;
    engine::DebugLog log_;
};

TEST_F(SaveStoreTest, NeverWrittenKeysReadAsZeroAndEmpty) {
    auto store = open();
    // A missing key and a stored zero read alike; entries() tells them apart, and reading adds
    // nothing to it.
    EXPECT_EQ(store->readInt("Coins"), 0);
    EXPECT_EQ(store->readText("Daily"), "");
    EXPECT_TRUE(store->entries().empty());
    EXPECT_FALSE(store->hasPendingWrites());
    EXPECT_EQ(store->file(), file());
    EXPECT_TRUE(std::filesystem::exists(file()));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SaveStoreTest, OpenCreatesMissingDataDirectories) {
    auto store = SaveStore::open(dir_ / "a" / "b", log_);
    store->writeInt("Now", 1);
    store->commit();
    EXPECT_TRUE(std::filesystem::exists(dir_ / "a" / "b" / "save.db"));
    EXPECT_TRUE(log_.lines().empty());
}

TEST_F(SaveStoreTest, ReadsSeeWritesBeforeTheyAreCommitted) {
    auto store = open();
    store->writeInt("Coins", 30);
    store->writeText("Daily", "2024/3/7");
    EXPECT_TRUE(store->hasPendingWrites());
    EXPECT_EQ(store->readInt("Coins"), 30);
    EXPECT_EQ(store->readText("Daily"), "2024/3/7");
    EXPECT_EQ(store->readInt("coins"), 0) << "keys are case-sensitive";
}

TEST_F(SaveStoreTest, CommittedValuesSurviveReopening) {
    // Listed in byte order of the keys, because entries() sorts that way and the two lists are
    // compared by index. The values cover both ends of the integer range, an empty text and text
    // outside ASCII.
    const std::vector<SaveEntry> written = {
        {"Coins", INT32_MAX}, {"Daily", std::string("2024/12/31")}, {"Empty", std::string()},
        {"Low", INT32_MIN},   {"Name", std::string("オオカミ")},    {"Now", 0},
    };
    {
        auto store = open();
        for (const SaveEntry& entry : written) {
            // The pointer is null for a text entry, and the branch then takes the value as a
            // string.
            if (const auto* number = std::get_if<std::int32_t>(&entry.value)) store->writeInt(entry.key, *number);
            else store->writeText(entry.key, std::get<std::string>(entry.value));
        }
        store->commit();
        EXPECT_FALSE(store->hasPendingWrites());
    }
    auto reopened = open();
    const std::vector<SaveEntry> loaded = reopened->entries();
    // Six entries, so the empty text is kept as a value of its own although it reads like a
    // missing key.
    ASSERT_EQ(loaded.size(), written.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
        EXPECT_EQ(loaded[i].key, written[i].key);
        EXPECT_EQ(loaded[i].value, written[i].value) << loaded[i].key;
    }
}

TEST_F(SaveStoreTest, ClosingCommitsPendingWrites) {
    // The temporary store is destroyed at the end of the statement, and its destructor does the
    // commit. Other tests use the same form to prepare a file.
    open()->writeInt("Now", 4);
    EXPECT_EQ(open()->readInt("Now"), 4);
}

TEST_F(SaveStoreTest, WritingTheOtherKindReplacesTheValue) {
    {
        auto store = open();
        // "Daily" changes its kind while both writes are pending, "Coins" after its number has
        // been committed. In both cases the old kind then reads as zero or empty; nothing is
        // converted.
        store->writeText("Daily", "2024/3/7");
        store->writeInt("Daily", 5);
        EXPECT_EQ(store->readInt("Daily"), 5);
        EXPECT_EQ(store->readText("Daily"), "");
        store->writeInt("Coins", 10);
        store->commit();
        store->writeText("Coins", "ten");
        EXPECT_EQ(store->readInt("Coins"), 0);
        EXPECT_EQ(store->readText("Coins"), "ten");
    }
    auto reopened = open();
    const std::vector<SaveEntry> expected = {{"Coins", std::string("ten")}, {"Daily", 5}};
    // Two entries, so no row of the former kind is left in the file beside the new one.
    ASSERT_EQ(reopened->entries().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(reopened->entries()[i].key, expected[i].key);
        EXPECT_EQ(reopened->entries()[i].value, expected[i].value);
    }
}

TEST_F(SaveStoreTest, EntriesAreSortedByKeyBytes) {
    auto store = open();
    for (const char* key : {"b", "Skin10", "a", "Skin2", "B"}) store->writeInt(key, 1);
    std::vector<std::string> keys;
    for (const SaveEntry& entry : store->entries()) keys.push_back(entry.key);
    // Capital letters come before small ones, and "Skin10" before "Skin2" because '1' is below
    // '2'; digits are not read as numbers.
    EXPECT_EQ(keys, (std::vector<std::string>{"B", "Skin10", "Skin2", "a", "b"}));
}

TEST_F(SaveStoreTest, CommitWithoutWritesMakesNoSqliteCall) {
    auto store = open();
    // Opening makes SQLite calls of its own, so later counts are compared with this one.
    const std::uint64_t atOpen = engine::sqliteCallCount(*store);
    store->commit();
    EXPECT_EQ(engine::sqliteCallCount(*store), atOpen);

    store->writeInt("Coins", 1);
    store->commit();
    const std::uint64_t afterWork = engine::sqliteCallCount(*store);
    EXPECT_GT(afterWork, atOpen);
    store->commit();
    EXPECT_EQ(store->readInt("Coins"), 1);
    EXPECT_EQ(engine::sqliteCallCount(*store), afterWork) << "neither an idle commit nor a read touches SQLite";
}

// The hook the web build copies the file to lasting storage from: told of
// every commit that reached the file, never of one with nothing to write nor
// of writes that only wait in memory.
TEST_F(SaveStoreTest, TheCommitHookHearsOnlyCommitsThatReachTheFile) {
    auto store = open();
    int heard = 0;
    store->onCommitted([&] {
        ++heard;
        // Looks through a second connection, which sees only what has been committed to the file
        // and not what the store holds in memory.
        EXPECT_EQ(SqliteDatabase(file()).queryText("SELECT value FROM save_values WHERE key = 'Coins'"), "3")
            << "the file holds the commit when the hook runs";
    });
    store->commit();
    EXPECT_EQ(heard, 0);
    store->writeInt("Coins", 3);
    store->writeInt("Now", 1);
    store->commit();
    EXPECT_EQ(heard, 1) << "one commit of two keys is one call";
    store->commit();
    EXPECT_EQ(heard, 1);

    // Closes the first store, so that its connection does not stand in the way of the exclusive
    // lock below.
    store.reset();

    SqliteDatabase other(file());  // locked throughout: the next store plays in memory
    // In WAL mode BEGIN EXCLUSIVE alone still lets others read; the exclusive locking mode shuts
    // them out as well.
    other.exec("PRAGMA locking_mode = EXCLUSIVE");
    other.exec("BEGIN EXCLUSIVE");
    auto inMemory = open();
    int heardInMemory = 0;
    inMemory->onCommitted([&] { ++heardInMemory; });
    inMemory->writeInt("Coins", 1);
    inMemory->commit();
    EXPECT_EQ(heardInMemory, 0) << "a store playing in memory has nothing to copy";
    other.exec("COMMIT");
}

TEST_F(SaveStoreTest, ACrashBeforeTheCommitKeepsNoneOfTheTicksWrites) {
    inChildProcess([this](engine::DebugLog& log) {
        auto store = SaveStore::open(dir_, log);
        store->writeInt("Coins", 10);  // a cleared stage: coins and stage number together
        store->writeInt("Now", 1);
        store->commit();
        store->writeInt("Coins", 20);  // the next clear dies after its first write
        // Exits while `store` is alive. Returning would run its destructor, which would commit the
        // 20.
        _exit(0);
    });
    auto store = open();
    EXPECT_EQ(store->readInt("Coins"), 10);
    // The stage number matches the coins of the first commit: the later write of 20 was only
    // pending and died with the process.
    EXPECT_EQ(store->readInt("Now"), 1);
}

TEST_F(SaveStoreTest, AKillDuringCommitsNeverSplitsATick) {
    // Tells the parent when the first commit is done. Without it the kill could land before
    // anything was saved, and there would be nothing to check.
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ready[0]);
        try {
            engine::DebugLog log;
            auto store = SaveStore::open(dir_, log);
            // Ends only by the kill or an error. Each commit holds a pair in which Coins is ten
            // times Now, so a half-written tick would show.
            for (std::int32_t tick = 1;; ++tick) {
                store->writeInt("Coins", tick * 10);
                store->writeInt("Now", tick);
                store->commit();
                // One byte, after the first commit only; later ticks do not touch the pipe and
                // cannot block on it.
                if (tick == 1 && write(ready[1], "x", 1) != 1) _exit(1);
            }
        } catch (...) {
            _exit(1);
        }
    }
    // The parent gives up its write end, or the read below would wait forever when the child dies
    // without writing.
    close(ready[1]);
    char byte = 0;
    const bool committed = read(ready[0], &byte, 1) == 1;  // false when the child died first
    close(ready[0]);
    if (committed) usleep(20000);  // let it commit for a while, then kill it wherever it is
    // Works even if the child has already ended, since its process id stays taken until waitpid
    // collects it.
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Checked only after the child is collected, so a failure here leaves no process behind.
    ASSERT_TRUE(committed);

    auto store = open();
    EXPECT_GE(store->readInt("Now"), 1);
    // If tick 137 was the last to get in, the pair is 137 and 1370; 137 beside 1380 would be a
    // split tick.
    EXPECT_EQ(store->readInt("Coins"), store->readInt("Now") * 10);
    // A log left by a killed writer is ordinary recovery for SQLite, so the store must not report
    // damage.
    EXPECT_TRUE(log_.lines().empty());
}

// A damaged save file, made by `damage` in the given path.
struct DamageCase {
    const char* name;
    // Receives the path of the save file; its directory exists and is empty at that point.
    std::function<void(const std::filesystem::path&)> damage;
};

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    // The temporary stream is closed at the end of the statement, so the bytes are in the file
    // before anything opens it.
    std::ofstream(path, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string.
std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

const std::vector<DamageCase>& damageCases() {
    static const std::vector<DamageCase> cases = {
        {"garbage bytes",
         [](const std::filesystem::path& file) { writeBytes(file, std::string(3000, '\x5a') + "not a database"); }},
        {"a table of another shape, with the log of a crashed writer",
         [](const std::filesystem::path& file) {
             inChildProcess([&file](engine::DebugLog&) {
                 SqliteDatabase db(file);
                 // In this mode new rows go to the "-wal" file first. A clean close of the last
                 // connection would fold them into the database and delete that file.
                 db.exec("PRAGMA journal_mode = WAL");
                 db.exec("CREATE TABLE save_values (name TEXT, amount INTEGER)");
                 db.exec("INSERT INTO save_values VALUES ('Coins', 10)");
                 _exit(0);  // dies holding the connection, so the log stays
             });
             // Without the log this case would no longer test that companion files are moved too.
             ASSERT_TRUE(std::filesystem::exists(file.string() + "-wal"));
         }},
        {"a truncated file",
         [](const std::filesystem::path& file) {
             {
                 engine::DebugLog log;
                 auto store = SaveStore::open(file.parent_path(), log);
                 // At least 40000 bytes of text, so the database spans many pages and halving it
                 // cuts real content away.
                 for (int i = 0; i < 400; ++i) store->writeText("Key" + std::to_string(i), std::string(100, 'v'));
             }
             // Only after the block above has closed the store, which is when its writes reach the
             // file.
             std::filesystem::resize_file(file, std::filesystem::file_size(file) / 2);
         }},
    };
    return cases;
}

TEST_F(SaveStoreTest, ADamagedFileIsMovedAsideAndAFreshStoreStarts) {
    for (const DamageCase& damage : damageCases()) {
        SCOPED_TRACE(damage.name);
        // Each case starts from an empty directory and log, because the counts below expect
        // exactly one moved file and one line.
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        log_.clear();
        damage.damage(file());
        // Read before the store opens, since opening moves the file away and puts a new one in its
        // place.
        const std::string damagedBytes = readBytes(file());
        const bool hadLog = std::filesystem::exists(file().string() + "-wal");
        const std::string logBytes = hadLog ? readBytes(file().string() + "-wal") : "";

        auto store = open();
        const std::vector<std::string> moved = namesMatching(R"(save\.db\.damaged-\d{8}-\d{6})");
        ASSERT_EQ(moved.size(), 1u);
        // Compared inside EXPECT_TRUE, so a failure does not print thousands of raw bytes.
        EXPECT_TRUE(readBytes(dir_ / moved[0]) == damagedBytes) << "kept as it was found";
        if (hadLog) {
            // The companions take the new name as well: SQLite finds a log by the database name
            // plus "-wal", so rows still in it stay with the moved file.
            EXPECT_TRUE(readBytes(dir_ / (moved[0] + "-wal")) == logBytes);
            EXPECT_TRUE(std::filesystem::exists(dir_ / (moved[0] + "-shm")));
        }
        ASSERT_EQ(log_.lines().size(), 1u);
        EXPECT_NE(log_.lines()[0].find(file().string() + " is damaged"), std::string::npos) << log_.lines()[0];
        EXPECT_NE(log_.lines()[0].find("moved to " + (dir_ / moved[0]).string()), std::string::npos) << log_.lines()[0];

        EXPECT_TRUE(store->entries().empty());
        store->writeInt("Coins", 7);
        store.reset();
        EXPECT_EQ(open()->readInt("Coins"), 7);
        // Still the one line from the first open: the fresh file opens again without complaint.
        EXPECT_EQ(log_.lines().size(), 1u);
    }
}

TEST_F(SaveStoreTest, RowsThatCannotBeReadAreSetAsideAndEveryGoodKeyKept) {
    {
        SqliteDatabase db(file());  // as another tool might have left it: no CHECK on the rows
        db.exec("CREATE TABLE save_values (key TEXT PRIMARY KEY, kind TEXT, value)");
        // Five rows are bad: text or NULL where the kind says int, 5000000000, which is above the
        // 32-bit limit of 2147483647, an unknown kind, and a number marked as text. The value
        // column has no type, so SQLite stores each value as it is given.
        db.exec("INSERT INTO save_values VALUES ('Coins', 'int', 'lots'), ('Now', 'int', 5), "
                "('Daily', 'text', '2024/1/1'), ('Big', 'int', 5000000000), ('Gone', 'int', NULL), "
                "('Odd', 'float', 1.5), ('Mission', 'text', 3)");
    }
    // Read once the connection above is closed, so the file holds the whole table.
    const std::string before = readBytes(file());
    auto store = open();
    EXPECT_EQ(store->readInt("Now"), 5);
    EXPECT_EQ(store->readText("Daily"), "2024/1/1");
    EXPECT_EQ(store->entries().size(), 2u);
    const std::vector<std::string> copies = namesMatching(R"(save\.db\.damaged-\d{8}-\d{6})");
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_TRUE(readBytes(dir_ / copies[0]) == before) << "the copy is the file as it was found";
    ASSERT_EQ(store->messages().size(), 1u);
    // Refers into the store's own list and is used only before store.reset() below.
    const engine::SaveMessage& said = store->messages()[0];
    // The log gets the same technical line as the message; the notice is a separate text that
    // names the copy but not the keys.
    EXPECT_EQ(log_.lines(), std::vector<std::string>{said.line});
    for (const char* key : {"\"Coins\"", "\"Big\"", "\"Gone\"", "\"Odd\"", "\"Mission\""})
        EXPECT_NE(said.line.find(key), std::string::npos) << said.line;
    EXPECT_EQ(said.notice, "Part of your previous save could not be read and was kept as " + copies[0] +
                               "; the rest of your progress is kept.");

    store->writeInt("Coins", 12);
    store.reset();
    auto reopened = open();
    EXPECT_TRUE(reopened->messages().empty()) << "the bad rows left the file with the first open";
    EXPECT_EQ(reopened->readInt("Coins"), 12);
    EXPECT_EQ(reopened->readInt("Now"), 5);
    // The wildcard also catches companions and numbered names, so this shows the second open set
    // nothing more aside.
    EXPECT_EQ(namesMatching(R"(save\.db\.damaged.*)").size(), 1u);
}

// Messages come mostly while the world is built, before anyone listens: a
// listener hears the earlier ones first, then each new one while its
// subscription lives.
TEST_F(SaveStoreTest, AListenerHearsEveryMessageEarlierOnesFirst) {
    writeBytes(file(), std::string(2000, 'a'));
    auto store = open();
    // Declared before the subscription and so destroyed after it; the callback writes into this
    // vector.
    std::vector<engine::SaveMessage> heard;
    engine::Subscription listening = store->listen([&](const engine::SaveMessage& m) { heard.push_back(m); });
    const std::vector<std::string> moved = namesMatching(R"(save\.db\.damaged-\d{8}-\d{6})");
    ASSERT_EQ(moved.size(), 1u);
    // Nothing has happened since the subscription, so this message was handed over by listen()
    // itself.
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].line, log_.lines()[0]);
    EXPECT_EQ(heard[0].notice, "Your previous save could not be read and was kept as " + moved[0] +
                                   "; a new game has started.");

    SqliteDatabase other(file());
    // Takes the write lock, so the store's commit fails although its connection is open and
    // working.
    other.exec("BEGIN IMMEDIATE");
    store->writeInt("Coins", 1);
    store->commit();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[1].notice, "Progress cannot be saved right now: another program is using the save file. It "
                               "will be saved again when possible.");
    // Ended before the store closes, because closing with unsaved writes logs one more message.
    listening.reset();
    store.reset();  // "closing ... writes not saved"
    EXPECT_EQ(heard.size(), 2u) << "a listener whose subscription ended hears nothing";
    // The damaged file, the failed commit and the writes lost at closing: the log has all three,
    // the listener heard two.
    EXPECT_EQ(log_.lines().size(), 3u);
}

TEST_F(SaveStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    // The temporary stores close at once, so the second writeBytes replaces the fresh file the
    // first open created.
    writeBytes(file(), std::string(2000, 'a'));
    open();
    writeBytes(file(), std::string(2000, 'b'));
    open();
    // The time in the name counts whole seconds, and two opens can fall into the same one; the
    // pattern therefore allows a number at the end.
    EXPECT_EQ(namesMatching(R"(save\.db\.damaged-\d{8}-\d{6}(-\d+)?)").size(), 2u);
}

TEST_F(SaveStoreTest, AFileOutOfReachIsLeftAloneAndTheGamePlaysOnInMemory) {
    std::filesystem::create_directory(file());  // SQLite cannot open a directory
    auto store = open();
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("cannot open " + file().string()), std::string::npos) << log_.lines()[0];
    EXPECT_TRUE(std::filesystem::is_directory(file()));
    EXPECT_TRUE(namesMatching("save\\.db\\.damaged.*").empty());

    store->writeInt("Coins", 3);
    store->commit();
    EXPECT_EQ(store->readInt("Coins"), 3);
    // With no file behind the store, a commit settles its writes in memory and they do not stay
    // pending. That differs from a file that was read but cannot be written yet.
    EXPECT_FALSE(store->hasPendingWrites());
}

TEST_F(SaveStoreTest, AFileThatCannotBeWrittenKeepsItsValuesForTheRun) {
    open()->writeInt("Coins", 40);
    SqliteDatabase reader(file());
    reader.exec("PRAGMA journal_mode = DELETE");  // as an older file would be
    // BEGIN alone takes no lock. The query after it does, and the open transaction then holds that
    // lock until the connection goes.
    reader.exec("BEGIN");
    reader.queryText("SELECT count(*) FROM save_values");  // its read lock bars the switch to WAL

    auto store = open();
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("cannot write to " + file().string()), std::string::npos) << log_.lines()[0];
    // Reading is still possible beside another reader, so the saved value is there although the
    // file cannot be written.
    EXPECT_EQ(store->readInt("Coins"), 40);
    store->writeInt("Coins", 50);
    store->commit();
    EXPECT_EQ(store->readInt("Coins"), 50);
    // A file in use is not a damaged one and must stay under its own name.
    EXPECT_TRUE(namesMatching("save\\.db\\.damaged.*").empty());
}

// A good file that cannot be opened for writing at launch: what it holds is
// read, so the player keeps their progress on screen; writes wait in memory
// and go into the file once it can be written again.
struct OutOfReachCase {
    const char* name;
    // `other` is passed by reference so that `block` can leave a connection open in it and
    // `unblock` can close that same one.
    std::function<void(const std::filesystem::path&, std::unique_ptr<SqliteDatabase>&)> block;
    std::function<void(const std::filesystem::path&, std::unique_ptr<SqliteDatabase>&)> unblock;
    const char* notice;
};

TEST_F(SaveStoreTest, AGoodFileThatCannotBeWrittenIsReadAndWrittenLater) {
    const std::vector<OutOfReachCase> cases = {
        {"another program reads it in rollback-journal mode, which bars WAL",
         [](const std::filesystem::path& file, std::unique_ptr<SqliteDatabase>& other) {
             other = std::make_unique<SqliteDatabase>(file);
             other->exec("PRAGMA journal_mode = DELETE");
             other->exec("BEGIN");
             other->queryText("SELECT count(*) FROM save_values");
         },
         [](const std::filesystem::path&, std::unique_ptr<SqliteDatabase>& other) { other.reset(); },
         "Progress cannot be saved right now: another program is using the save file. It will be saved again "
         "when possible."},
        {"the folder cannot hold SQLite's shared-memory file (as in a read-only folder)",
         [](const std::filesystem::path& file, std::unique_ptr<SqliteDatabase>&) {
             // A directory takes the name of the shared-memory file that SQLite needs for WAL, so
             // the database cannot be used in that mode.
             std::filesystem::create_directory(file.string() + "-shm");
         },
         [](const std::filesystem::path& file, std::unique_ptr<SqliteDatabase>&) {
             std::filesystem::remove(file.string() + "-shm");
         },
         "Progress cannot be saved right now: the save file cannot be written. It will be saved again when "
         "possible."},
    };
    for (const OutOfReachCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Not created again here, since opening a store makes the missing directory.
        std::filesystem::remove_all(dir_);
        log_.clear();
        {
            auto first = open();
            first->writeInt("Coins", 40);
            first->writeInt("Now", 3);
        }
        std::unique_ptr<SqliteDatabase> other;
        // Comes after the first store has closed, so the 40 and the 3 are in the file before it is
        // blocked.
        c.block(file(), other);

        auto store = open();
        EXPECT_EQ(store->readInt("Coins"), 40) << "the progress is not wiped";
        EXPECT_EQ(store->readInt("Now"), 3);
        ASSERT_EQ(store->messages().size(), 1u);
        EXPECT_NE(store->messages()[0].line.find("cannot write to " + file().string()), std::string::npos)
            << store->messages()[0].line;
        EXPECT_EQ(store->messages()[0].notice, c.notice);
        EXPECT_TRUE(namesMatching("save\\.db\\.damaged.*").empty());

        store->writeInt("Coins", 50);
        // Many commits, so repeated attempts are covered too: none may drop the waiting write or
        // count it as saved.
        for (int i = 0; i < 60; ++i) store->commit();
        EXPECT_TRUE(store->hasPendingWrites()) << "still out of reach";
        EXPECT_EQ(store->readInt("Coins"), 50);

        c.unblock(file(), other);
        // Stops at the first success but allows 60 tries, so it does not demand that the very
        // first commit after unblocking gets through.
        for (int i = 0; i < 60 && store->hasPendingWrites(); ++i) store->commit();
        EXPECT_FALSE(store->hasPendingWrites()) << "a later commit reaches the file";
        EXPECT_NE(log_.lines().back().find("work again"), std::string::npos) << log_.lines().back();
        store.reset();
        auto reopened = open();
        EXPECT_EQ(reopened->readInt("Coins"), 50);
        EXPECT_EQ(reopened->readInt("Now"), 3);
        // The trouble belonged to the earlier run; a file that opens normally brings no message
        // along.
        EXPECT_TRUE(reopened->messages().empty());
    }
}

TEST_F(SaveStoreTest, ClosingTriesAFileThatCouldNotBeWrittenOnceMore) {
    open()->writeInt("Coins", 40);
    auto other = std::make_unique<SqliteDatabase>(file());
    other->exec("PRAGMA journal_mode = DELETE");
    other->exec("BEGIN");
    other->queryText("SELECT count(*) FROM save_values");
    auto store = open();
    store->writeInt("Coins", 41);
    store->commit();
    // Makes sure the write is still waiting, or closing would have nothing to prove.
    ASSERT_TRUE(store->hasPendingWrites());
    // The reader has to go before the store: in the other order the last try at closing would
    // still be barred.
    other.reset();
    store.reset();
    EXPECT_EQ(open()->readInt("Coins"), 41);
}

// Another program that keeps the file locked exclusively the whole time:
// nothing can be read, so the run plays on in memory and leaves the file
// exactly as it was, rather than later overwriting the real progress with
// what a fresh start wrote.
TEST_F(SaveStoreTest, AFileLockedThroughoutIsLeftUntouched) {
    open()->writeInt("Coins", 40);
    {
        SqliteDatabase other(file());
        // Needed besides BEGIN EXCLUSIVE, which in WAL mode would still let the store read the 40.
        other.exec("PRAGMA locking_mode = EXCLUSIVE");
        other.exec("BEGIN EXCLUSIVE");
        auto store = open();
        ASSERT_EQ(store->messages().size(), 1u);
        EXPECT_NE(store->messages()[0].line.find("cannot open " + file().string()), std::string::npos)
            << store->messages()[0].line;
        EXPECT_NE(store->messages()[0].line.find("in memory only"), std::string::npos);
        EXPECT_EQ(store->messages()[0].notice,
                  "Progress cannot be saved right now: another program is using the save file. It will be saved "
                  "again when possible.");
        store->writeInt("Coins", 7);
        for (int i = 0; i < 60; ++i) store->commit();
        EXPECT_EQ(store->readInt("Coins"), 7);
        other.exec("COMMIT");
        // In exclusive mode the lock outlasts the COMMIT. Going back to normal takes effect at the
        // next access to the file, hence the query below.
        other.exec("PRAGMA locking_mode = NORMAL");
        other.queryText("SELECT count(*) FROM save_values");  // gives the lock up
        // The file is free now, and the store still must not write to it, because it never saw
        // what the file holds.
        for (int i = 0; i < 60; ++i) store->writeInt("Coins", 8), store->commit();
    }
    // Neither 7 nor 8: the store was closed at the end of the block as well, and that did not
    // write either.
    EXPECT_EQ(open()->readInt("Coins"), 40);
}

TEST_F(SaveStoreTest, ADataDirectoryThatCannotBeMadeLeavesTheStoreInMemory) {
    // A plain file where a parent folder is needed makes creating the directory fail.
    writeBytes(dir_ / "plain-file", "x");
    auto store = SaveStore::open(dir_ / "plain-file" / "pawdo", log_);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_NE(log_.lines()[0].find("cannot create"), std::string::npos) << log_.lines()[0];
    store->writeText("Daily", "2024/1/1");
    store->commit();
    EXPECT_EQ(store->readText("Daily"), "2024/1/1");
}

// A run-time commit failure and how it ends: `block` makes commits fail,
// `unblock` lets them through again.
struct CommitFailureCase {
    const char* name;
    // Gets the store to reach its file or its own connection; `other` holds a second connection
    // for the cases that need one.
    std::function<void(SaveStore&, std::unique_ptr<SqliteDatabase>&)> block;
    std::function<void(SaveStore&, std::unique_ptr<SqliteDatabase>&)> unblock;
};

TEST_F(SaveStoreTest, AFailedCommitKeepsItsWritesForTheNextCommit) {
    const std::vector<CommitFailureCase> cases = {
        {"another connection holds the write lock",
         [](SaveStore& store, std::unique_ptr<SqliteDatabase>& other) {
             other = std::make_unique<SqliteDatabase>(store.file());
             other->exec("BEGIN IMMEDIATE");
         },
         [](SaveStore&, std::unique_ptr<SqliteDatabase>& other) { other->exec("ROLLBACK"); }},
        {"the disk is full",
         [](SaveStore& store, std::unique_ptr<SqliteDatabase>&) {
             // Caps the database at its present size, so a write that needs another page fails as
             // on a full disk. The limit belongs to a connection, so it has to be set on the
             // store's own.
             const std::string pages = engine::saveDatabase(store)->queryText("PRAGMA page_count");
             engine::saveDatabase(store)->exec("PRAGMA max_page_count = " + pages);
         },
         [](SaveStore& store, std::unique_ptr<SqliteDatabase>&) {
             engine::saveDatabase(store)->exec("PRAGMA max_page_count = 100000");
         }},
    };
    for (const CommitFailureCase& failure : cases) {
        SCOPED_TRACE(failure.name);
        std::filesystem::remove_all(dir_);
        log_.clear();
        std::unique_ptr<SqliteDatabase> other;
        {
            auto store = open();
            store->writeInt("Coins", 10);
            store->commit();

            // Set up after the first commit, so the 10 is in the file and the failure strikes a
            // store that worked until then.
            failure.block(*store, other);
            store->writeInt("Coins", 30);
            store->writeText("Daily", std::string(20000, 'd'));  // needs new pages
            store->commit();
            // A second failed attempt, to show that it neither loses the writes nor logs again.
            store->commit();
            EXPECT_TRUE(store->hasPendingWrites());
            EXPECT_EQ(store->readInt("Coins"), 30);
            ASSERT_EQ(log_.lines().size(), 1u) << "one line for a run of failed commits";
            EXPECT_NE(log_.lines()[0].find("commit to " + file().string() + " failed"), std::string::npos)
                << log_.lines()[0];

            failure.unblock(*store, other);
            store->commit();
            EXPECT_FALSE(store->hasPendingWrites());
            // The second line comes with the commit that succeeds after the failures.
            EXPECT_EQ(log_.lines().size(), 2u);
        }
        // Closes the second connection, where there is one, before the file is opened again.
        other.reset();
        auto reopened = open();
        EXPECT_EQ(reopened->readInt("Coins"), 30);
        EXPECT_EQ(reopened->readText("Daily").size(), 20000u);
    }
}

TEST_F(SaveStoreTest, ClosingWhileCommitsFailSaysWhatIsLost) {
    auto store = open();
    SqliteDatabase other(store->file());
    other.exec("BEGIN IMMEDIATE");
    store->writeInt("Coins", 5);
    store.reset();
    // One line for the commit that fails while closing and one for what is lost with it; a single
    // key was waiting, hence the count of 1.
    ASSERT_EQ(log_.lines().size(), 2u);
    EXPECT_NE(log_.lines()[1].find("1 writes not saved"), std::string::npos) << log_.lines()[1];
}

TEST(DataDirTest, FollowsTheOverrideThenXdgThenHome) {
    struct Case {
        engine::DataDirEnvironment env;
        std::filesystem::path expected;
    };
    // The fields are tried in order. The first may be relative, as the second row shows, and an
    // empty one counts as not set. A second field that is not absolute is passed over for the home
    // directory, and with nothing set the result is a folder relative to the working directory.
    const std::vector<Case> cases = {
        {{"/data/pawdo-test", "/xdg", "/home/p"}, "/data/pawdo-test"},
        {{"relative/dir", nullptr, nullptr}, "relative/dir"},
        {{"", "/xdg", "/home/p"}, "/xdg/pawdo"},
        {{nullptr, "", "/home/p"}, "/home/p/.local/share/pawdo"},
        {{nullptr, "not/absolute", "/home/p"}, "/home/p/.local/share/pawdo"},
        {{nullptr, nullptr, nullptr}, "pawdo-data"},
    };
    for (const Case& c : cases) EXPECT_EQ(engine::dataDirFor(c.env), c.expected);
}

}  // namespace
