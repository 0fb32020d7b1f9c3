// The save store keeps a player's progress where it used to lose it without
// a crash: two running copies on one save, a row of the game's own table that
// breaks its CHECK, and a data folder the player cannot write.
#include "engine/save/save.h"
#include "engine/save/sqlite_database.h"

#include <gtest/gtest.h>

#include <grp.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <functional>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

using engine::SaveStore;
using engine::SqliteDatabase;

std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

class SaveStoreKeepsProgress : public ::testing::Test {
protected:
    std::unique_ptr<SaveStore> open() { return SaveStore::open(dir(), log_); }
    const std::filesystem::path& dir() const { return temp_.path(); }
    std::filesystem::path file() const { return dir() / "save.db"; }
    // The value of `key` in the file itself, "" when absent.
    std::string inFile(const std::string& key) const {
        return SqliteDatabase(file()).queryText("SELECT value FROM save_values WHERE key = '" + key + "'");
    }
    std::vector<std::string> namesMatching(const std::string& pattern) const {
        std::vector<std::string> names;
        for (const auto& item : std::filesystem::directory_iterator(dir())) {
            const std::string name = item.path().filename().string();
            if (std::regex_match(name, std::regex(pattern))) names.push_back(name);
        }
        return names;
    }

    testing_support::TempDir temp_;
    engine::DebugLog log_;
};

// --- one running copy owns a save -------------------------------------------

void expectNotOwner(const SaveStore& store) {
    ASSERT_EQ(store.messages().size(), 1u);
    EXPECT_TRUE(has(store.messages()[0].line, store.file().string() + " is in use by another copy of the game"))
        << store.messages()[0].line;
    EXPECT_EQ(store.messages()[0].notice,
              "This save is open in another copy of the game: progress made here will not be saved.");
}

TEST_F(SaveStoreKeepsProgress, ASecondCopyShowsTheSaveAndWritesNothing) {
    auto first = open();
    first->writeInt("Coins", 10);
    first->commit();

    auto second = open();
    expectNotOwner(*second);
    EXPECT_EQ(second->readInt("Coins"), 10) << "the progress is shown";
    second->writeInt("Coins", 99);
    second->writeInt("Now", 4);
    for (int i = 0; i < 120; ++i) second->commit();  // past the retries of a file out of reach
    EXPECT_EQ(second->readInt("Coins"), 99) << "the run itself sees its writes";

    first->writeInt("Coins", 15);
    first->commit();
    EXPECT_EQ(inFile("Coins"), "15");
    EXPECT_EQ(inFile("Now"), "");

    first.reset();  // the owner quits while the second copy plays on
    for (int i = 0; i < 120; ++i) second->commit();
    EXPECT_EQ(inFile("Coins"), "15") << "a copy that did not own the save never starts writing it";

    auto third = open();
    EXPECT_TRUE(third->messages().empty()) << "a copy opened after the owner quit owns the save";
    EXPECT_EQ(third->readInt("Coins"), 15);
    third->writeInt("Coins", 16);
    third->commit();
    second.reset();  // closing writes nothing either
    EXPECT_EQ(inFile("Coins"), "16");
    EXPECT_EQ(inFile("Now"), "");
}

// The lock goes with the process however it ends: a copy killed while it
// owns the save leaves it free for the next.
TEST_F(SaveStoreKeepsProgress, AKilledOwnerLeavesTheSaveFree) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        close(ready[0]);
        engine::DebugLog log;
        auto store = SaveStore::open(dir(), log);
        store->writeInt("Coins", 7);
        store->commit();
        if (write(ready[1], "x", 1) != 1) _exit(1);
        for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    const bool opened = read(ready[0], &byte, 1) == 1;
    close(ready[0]);
    if (opened) {
        auto meanwhile = open();
        expectNotOwner(*meanwhile);
        EXPECT_EQ(meanwhile->readInt("Coins"), 7);
    }
    kill(child, SIGKILL);
    ASSERT_EQ(waitpid(child, nullptr, 0), child);
    ASSERT_TRUE(opened);

    auto next = open();
    EXPECT_TRUE(next->messages().empty());
    next->writeInt("Coins", 8);
    next->commit();
    EXPECT_EQ(inFile("Coins"), "8");
}

// --- rows of the game's own table that break its CHECK ------------------------

struct BadRowCase {
    const char* name;
    std::function<void(const std::filesystem::path&)> spoil;
};

// Flips the lowest bit of the serial type of the "kind" of the row "Coins":
// text 'int' becomes a blob of the same bytes, a row quick_check finds
// breaking the CHECK, and the rest of the page stays sound.
void flipKindOfCoins(const std::filesystem::path& file) {
    std::string bytes = readBytes(file);
    const std::string record("\x17\x13\x01" "Coinsint", 11);  // text(5), text(3), int8: "Coins", "int", value
    const std::size_t at = bytes.find(record);
    ASSERT_NE(at, std::string::npos) << "the row is in the main file";
    ASSERT_EQ(bytes.find(record, at + 1), std::string::npos);
    bytes[at + 1] = static_cast<char>(bytes[at + 1] ^ 1);
    writeBytes(file, bytes);
}

TEST_F(SaveStoreKeepsProgress, RowsBreakingTheTablesCheckAreSetAsideAndTheRestKept) {
    const std::vector<BadRowCase> cases = {
        {"a wrongly typed value written past the CHECK",
         [](const std::filesystem::path& file) {
             SqliteDatabase db(file);
             db.exec("PRAGMA ignore_check_constraints = ON");
             db.exec("UPDATE save_values SET value = 'lots' WHERE key = 'Coins'");
         }},
        {"a flipped bit", flipKindOfCoins},
    };
    for (const BadRowCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& item : std::filesystem::directory_iterator(dir())) std::filesystem::remove_all(item.path());
        log_.clear();
        {
            auto store = open();
            store->writeInt("Coins", 40);
            store->writeInt("Now", 3);
            store->writeText("Daily", "2024/1/1");
        }
        c.spoil(file());
        ASSERT_NE(SqliteDatabase(file()).queryText("PRAGMA quick_check"), "ok") << "quick_check finds the row";
        const std::string before = readBytes(file());

        auto store = open();
        EXPECT_EQ(store->readInt("Now"), 3) << "the good keys are kept";
        EXPECT_EQ(store->readText("Daily"), "2024/1/1");
        EXPECT_EQ(store->readInt("Coins"), 0);
        EXPECT_EQ(store->entries().size(), 2u);
        ASSERT_EQ(store->messages().size(), 1u);
        EXPECT_TRUE(has(store->messages()[0].line, "1 keys hold values that cannot be read (\"Coins\")"))
            << store->messages()[0].line;
        EXPECT_TRUE(has(store->messages()[0].notice, "Part of your previous save could not be read"));
        const std::vector<std::string> copies = namesMatching(R"(save\.db\.damaged-\d{8}-\d{6})");
        ASSERT_EQ(copies.size(), 1u) << "a copy is kept, the file is not moved";
        EXPECT_TRUE(readBytes(dir() / copies[0]) == before);

        store->writeInt("Coins", 12);
        store.reset();
        EXPECT_EQ(SqliteDatabase(file()).queryText("PRAGMA quick_check"), "ok") << "the bad row left the file";
        auto reopened = open();
        EXPECT_TRUE(reopened->messages().empty());
        EXPECT_EQ(reopened->readInt("Coins"), 12);
        EXPECT_EQ(reopened->readInt("Now"), 3);
    }
}

// --- a data folder the player cannot write --------------------------------------

constexpr int kCannotChangeUser = 3;

// Runs `body` in a child process as a user without rights to what others
// may not write: uid and gid 65534 when the tests run as root (as CI does),
// else the tests' own user. Gives what `body` returned; nullopt when the
// child could not drop root.
std::optional<std::string> asUnprivilegedUser(const std::function<std::string()>& body) {
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t child = fork();
    if (child == -1) return std::nullopt;
    if (child == 0) {
        close(out[0]);
        if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setresgid(65534, 65534, 65534) != 0 ||
                               setresuid(65534, 65534, 65534) != 0))
            _exit(kCannotChangeUser);
        std::string said;
        try {
            said = body();
        } catch (const std::exception& e) {
            said = std::string("threw: ") + e.what();
        }
        const bool sent = write(out[1], said.data(), said.size()) == static_cast<ssize_t>(said.size());
        _exit(sent ? 0 : 1);
    }
    close(out[1]);
    std::string said;
    char chunk[4096];
    for (ssize_t got; (got = read(out[0], chunk, sizeof chunk)) > 0;) said.append(chunk, static_cast<std::size_t>(got));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (WIFEXITED(status) && WEXITSTATUS(status) == kCannotChangeUser) return std::nullopt;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << said;
    return said;
}

struct UnwritableCase {
    const char* name;
    bool killedWriter;  // the last run died, leaving its log and shared memory files
};

TEST_F(SaveStoreKeepsProgress, AFolderThePlayerCannotWriteKeepsTheProgressOnScreen) {
    for (const UnwritableCase& c : {UnwritableCase{"closed cleanly", false}, UnwritableCase{"a killed run", true}}) {
        SCOPED_TRACE(c.name);
        chmod(dir().c_str(), 0755);
        for (const auto& item : std::filesystem::directory_iterator(dir())) std::filesystem::remove_all(item.path());
        const pid_t writer = fork();
        ASSERT_NE(writer, -1);
        if (writer == 0) {
            engine::DebugLog log;
            auto store = SaveStore::open(dir(), log);
            store->writeInt("Coins", 40);
            store->writeInt("Now", 3);
            store->commit();
            if (c.killedWriter) _exit(0);  // no close: the log keeps the commit
            store.reset();
            _exit(0);
        }
        ASSERT_EQ(waitpid(writer, nullptr, 0), writer);
        ASSERT_EQ(std::filesystem::exists(dir() / "save.db-wal"), c.killedWriter);
        for (const auto& item : std::filesystem::directory_iterator(dir())) chmod(item.path().c_str(), 0444);
        chmod(dir().c_str(), 0555);
        const std::string before = readBytes(file());

        const std::optional<std::string> said = asUnprivilegedUser([this] {
            engine::DebugLog log;
            auto store = SaveStore::open(dir(), log);
            store->writeInt("Coins", 45);
            for (int i = 0; i < 60; ++i) store->commit();
            std::ostringstream out;
            out << store->readInt("Now") << "\n" << store->hasPendingWrites() << "\n" << store->messages().size();
            for (const engine::SaveMessage& message : store->messages()) out << "\n" << message.line << "\n" << message.notice;
            return out.str();
        });
        chmod(dir().c_str(), 0755);
        if (!said) GTEST_SKIP() << "cannot run as an unprivileged user here";

        std::istringstream lines(*said);
        std::string now, pending, count, line, notice;
        std::getline(lines, now);
        std::getline(lines, pending);
        std::getline(lines, count);
        std::getline(lines, line);
        std::getline(lines, notice);
        EXPECT_EQ(now, "3") << "the progress is read, not a fresh game: " << *said;
        EXPECT_EQ(pending, "1") << "writes wait for the file";
        EXPECT_EQ(count, "1") << *said;
        EXPECT_TRUE(has(line, "cannot write to " + file().string())) << line;
        EXPECT_EQ(notice, "Progress cannot be saved right now: the save file cannot be written. It will be saved "
                          "again when possible.");
        EXPECT_TRUE(readBytes(file()) == before) << "the file is left as it was";
        EXPECT_TRUE(namesMatching(R"(save\.db\.damaged.*)").empty());
    }
}

}  // namespace
