// At start the player is told of the newest crash report, once.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "app/pawdo/crash_notice.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

struct NoticeCase {
    const char* name;
    std::vector<std::string> before;  // files in the data folder at the first start
    std::vector<std::string> between;  // files added before the second start
    const char* first;                 // the report the first start tells of, "" for none
    const char* second;                // the second start's
};

// Test listings name the case.
void PrintTo(const NoticeCase& c, std::ostream* out) { *out << c.name; }

class CrashNotices : public testing::TestWithParam<NoticeCase> {};

std::string toldOf(const fs::path& dir) {
    const std::optional<engine::SaveMessage> told = desktop::crashNotice(dir);
    if (!told) return "";
    const std::string prefix = "The game stopped unexpectedly last time. A report is in " + dir.string() + "/";
    EXPECT_EQ(told->notice.rfind(prefix, 0), 0u) << told->notice;
    EXPECT_NE(told->noticeJapanese.find((dir / "crash-").string()), std::string::npos) << told->noticeJapanese;
    EXPECT_EQ(told->notice.find('\n'), std::string::npos) << "the notice is one line";
    return told->notice.substr(prefix.size());
}

TEST_P(CrashNotices, TellOfTheNewestReportOnce) {
    testing_support::TempDir dir;
    for (const std::string& file : GetParam().before) std::ofstream(dir.path() / file) << "report";
    EXPECT_EQ(toldOf(dir.path()), GetParam().first);
    for (const std::string& file : GetParam().between) std::ofstream(dir.path() / file) << "report";
    EXPECT_EQ(toldOf(dir.path()), GetParam().second);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CrashNotices,
    testing::Values(
        NoticeCase{"none", {}, {}, "", ""},
        NoticeCase{"one", {"crash-20270101-101010.txt"}, {}, "crash-20270101-101010.txt", ""},
        NoticeCase{"newest_of_two",
                   {"crash-20261231-235959.txt", "crash-20270101-000001.txt"},
                   {},
                   "crash-20270101-000001.txt",
                   ""},
        NoticeCase{"a_later_crash", {"crash-20270101-000001.txt"}, {"crash-20270102-000001.txt"},
                   "crash-20270101-000001.txt", "crash-20270102-000001.txt"},
        NoticeCase{"not_reports", {"crash-told", "crash-20270101-000001.log", "pawdo.log"}, {}, "", ""}),
    [](const testing::TestParamInfo<NoticeCase>& one) { return std::string(one.param.name); });

}  // namespace
