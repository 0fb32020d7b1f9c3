// The analytics upload against a collector on 127.0.0.1. The collector
// keeps every line it is sent; the checks drop repeats by (install, seq),
// as a real collector does, and prove that only lines of batches that were
// never acknowledged came twice.
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/pawdo/analytics_upload.h"
#include "app/pawdo/curl_poster.h"
#include "engine/services/analytics/analytics_file.h"
#include "engine/services/analytics/upload_address.h"
#include "game/game_world.h"
#include "game/services/analytics_events.h"
#include "tests/support/temp_dir.h"
#include "tests/upload/collector.h"

extern char** environ;

namespace {

using upload_tests::Answer;
using upload_tests::Collector;
using upload_tests::Request;
using Key = std::pair<std::string, std::int64_t>;  // install, seq

Key keyOf(const std::string& line) {
    const engine::AnalyticsLine parsed = engine::parseAnalyticsLine(line, "sent line");
    EXPECT_TRUE(parsed.envelope) << line;
    return parsed.envelope ? Key{parsed.envelope->install, parsed.envelope->seq} : Key{};
}

std::vector<Key> keysInFile(const std::filesystem::path& dataDir) {
    std::vector<Key> keys;
    for (const engine::AnalyticsLine& line : engine::readAnalyticsFile(dataDir / "analytics.jsonl"))
        keys.emplace_back(line.envelope->install, line.envelope->seq);
    return keys;
}

// Every line the collector was sent, repeats dropped, in order of arrival;
// fails the test for a repeat that an acknowledged batch had carried.
std::vector<Key> arrived(const std::vector<Request>& requests) {
    std::vector<Key> once;
    std::set<Key> seen;
    std::set<Key> acknowledged;
    for (const Request& request : requests) {
        for (const std::string& line : request.lines) {
            const Key key = keyOf(line);
            EXPECT_FALSE(acknowledged.count(key)) << "an acknowledged line was sent again: seq " << key.second;
            if (seen.insert(key).second) once.push_back(key);
            if (request.answer == Answer::Acknowledge) acknowledged.insert(key);
        }
    }
    return once;
}

pid_t startChild(const std::filesystem::path& dataDir, const std::string& url, int first, int count) {
    const std::string dir = dataDir.string(), from = std::to_string(first), n = std::to_string(count);
    char* argv[] = {const_cast<char*>(PAWDO_UPLOAD_CHILD), const_cast<char*>(dir.c_str()),
                    const_cast<char*>(url.c_str()), const_cast<char*>(from.c_str()), const_cast<char*>(n.c_str()),
                    nullptr};
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, PAWDO_UPLOAD_CHILD, nullptr, nullptr, argv, environ), 0);
    return pid;
}

int waitChild(pid_t pid) {
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

TEST(AnalyticsUpload, LinesArriveOnceEachInOrderAcrossAKillAndARestart) {
    testing_support::TempDir dataDir;
    // The third batch is never answered: the run is killed waiting for it.
    Collector collector([](int n) { return n == 2 ? Answer::Hold : Answer::Acknowledge; });
    const pid_t first = startChild(dataDir.path(), collector.url(), 0, 60);
    ASSERT_TRUE(collector.waitFor([](const std::vector<Request>& r) { return r.size() >= 3; }, 60));
    kill(first, SIGKILL);
    EXPECT_EQ(waitChild(first), 128 + SIGKILL);

    collector.answerWith([](int) { return Answer::Acknowledge; });
    EXPECT_EQ(waitChild(startChild(dataDir.path(), collector.url(), 100, 10)), 0);

    const std::vector<Request> requests = collector.requests();
    const std::vector<Key> file = keysInFile(dataDir.path());
    EXPECT_EQ(arrived(requests), file) << "each line of the file once, in order";
    ASSERT_GE(requests.size(), 4u);
    ASSERT_GE(requests[3].lines.size(), requests[2].lines.size());
    EXPECT_TRUE(std::equal(requests[2].lines.begin(), requests[2].lines.end(), requests[3].lines.begin()))
        << "the unanswered batch went again, first";
    EXPECT_GE(file.size(), 13u);
    std::set<std::string> installs;
    for (const Key& key : file) installs.insert(key.first);
    EXPECT_EQ(installs.size(), 1u);
}

TEST(AnalyticsUpload, RefusedAndCutBatchesAreTriedAgainWithoutLoss) {
    testing_support::TempDir dataDir;
    Collector collector([](int n) { return n == 0 || n == 2 ? Answer::Refuse : n == 3 ? Answer::Cut : Answer::Acknowledge; });
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::English});
    for (int i = 0; i < 10; ++i) {
        game::events::log(*world, game::events::clear(i));
        world->tick(0.02f);
    }
    engine::UploadSettings settings;
    settings.url = collector.url();
    settings.poll = std::chrono::milliseconds(10);
    settings.firstRetry = std::chrono::milliseconds(10);
    settings.batchLines = 3;
    {
        engine::AnalyticsUploader upload(dataDir.path(), settings, std::make_unique<desktop::CurlPoster>());
        ASSERT_TRUE(collector.waitFor([](const std::vector<Request>& r) { return arrived(r).size() >= 10; }, 60));
        for (int wait = 0; wait < 1000 && upload.status().linesAcknowledged < 10; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));  // the answer is read after it is sent
        EXPECT_EQ(upload.status().failures, 3u);
        EXPECT_EQ(upload.status().linesAcknowledged, 10u);
    }
    EXPECT_EQ(arrived(collector.requests()), keysInFile(dataDir.path()));
    // A new start finds everything acknowledged and sends nothing.
    const std::size_t before = collector.requests().size();
    world->tick(0.02f);
    {
        engine::AnalyticsUploader again(dataDir.path(), settings, std::make_unique<desktop::CurlPoster>());
        game::events::log(*world, game::events::Like);
        world->tick(0.02f);
        ASSERT_TRUE(collector.waitFor([&](const std::vector<Request>& r) { return r.size() > before; }, 60));
    }
    const std::vector<Request> requests = collector.requests();
    ASSERT_EQ(requests.size(), before + 1);
    EXPECT_EQ(requests.back().lines.size(), 1u) << "only the new line";
}

TEST(AnalyticsUpload, OnlyHttpsOrThisMachineIsTaken) {
    struct Case { const char* url; bool taken; };
    for (const Case& c : {Case{"https://collect.example.com/events", true}, Case{"https://10.0.0.2:8443", true},
                          Case{"http://127.0.0.1:8080/events", true}, Case{"http://localhost/e", true},
                          Case{"http://collect.example.com/events", false}, Case{"http://127.0.0.1.example.com/", false},
                          Case{"http://localhost@example.com/", false}, Case{"https://user:pw@example.com/", false},
                          Case{"ftp://example.com/", false}, Case{"file:///etc/passwd", false}, Case{"https://", false},
                          Case{"https://example.com/a b", false}, Case{"", false}})
        EXPECT_EQ(engine::uploadAddressProblem(c.url).empty(), c.taken) << c.url;
}

TEST(AnalyticsUpload, NothingIsSentUnlessAnAddressIsSet) {
    unsetenv(desktop::kAnalyticsUrlVariable);
    std::string problem;
    EXPECT_EQ(desktop::analyticsUploadUrl(problem), "");
    EXPECT_EQ(problem, "");
    EXPECT_EQ(desktop::startAnalyticsUpload("/nonexistent", ""), nullptr);
    setenv(desktop::kAnalyticsUrlVariable, "http://example.com/events", 1);
    EXPECT_EQ(desktop::analyticsUploadUrl(problem), "");
    EXPECT_THAT(problem, testing::HasSubstr("PAWDO_ANALYTICS_URL: only https://"));
    unsetenv(desktop::kAnalyticsUrlVariable);
}

}  // namespace
