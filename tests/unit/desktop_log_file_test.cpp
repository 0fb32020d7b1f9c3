// The desktop game's log on disk stays within its files and sizes, keeping
// the newest lines.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/pawdo/log_file.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

std::string lineNumbered(int n) { return "line " + std::to_string(1000 + n) + " of the log, thirty"; }  // 29 bytes with its newline

TEST(DesktopLogFile, RotatesIntoThreeOlderFilesOfBoundedSizeAndDropsTheOldest) {
    testing_support::TempDir dir;
    {
        desktop::LogFile log(dir.path(), 100);  // three lines a file
        for (int n = 0; n < 20; ++n) log.write(lineNumbered(n));
    }
    const fs::path file = dir.path() / "pawdo.log";
    for (const char* suffix : {"", ".1", ".2", ".3"}) {
        const fs::path one = file.string() + suffix;
        ASSERT_TRUE(fs::exists(one)) << one;
        EXPECT_LE(fs::file_size(one), 100u) << one;
    }
    EXPECT_FALSE(fs::exists(file.string() + ".4"));
    EXPECT_EQ(readFile(file), lineNumbered(18) + "\n" + lineNumbered(19) + "\n");
    EXPECT_EQ(readFile(file.string() + ".1"), lineNumbered(15) + "\n" + lineNumbered(16) + "\n" + lineNumbered(17) + "\n");
    const std::string oldest = readFile(file.string() + ".3");
    EXPECT_EQ(oldest.substr(0, oldest.find('\n')), lineNumbered(9));
}

TEST(DesktopLogFile, TheNextRunAppendsAndCountsWhatTheFileHoldsAlready) {
    testing_support::TempDir dir;
    desktop::LogFile(dir.path(), 100).write(lineNumbered(0));
    desktop::LogFile(dir.path(), 100).write(lineNumbered(1));
    {
        desktop::LogFile third(dir.path(), 100);
        third.write(lineNumbered(2));
        third.write(lineNumbered(3));  // a fourth line would take it past 100 bytes
    }
    const fs::path file = dir.path() / "pawdo.log";
    EXPECT_EQ(readFile(file.string() + ".1"), lineNumbered(0) + "\n" + lineNumbered(1) + "\n" + lineNumbered(2) + "\n");
    EXPECT_EQ(readFile(file), lineNumbered(3) + "\n");
}

TEST(DesktopLogFile, AFolderThatCannotBeWrittenLosesTheLinesNotTheGame) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "not-a-folder") << "a file where the data folder should be";
    desktop::LogFile log(dir.path() / "not-a-folder", 100);
    log.write(lineNumbered(0));
    EXPECT_TRUE(fs::is_regular_file(dir.path() / "not-a-folder"));
}

}  // namespace
