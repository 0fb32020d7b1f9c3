// Recorded play: a playthrough of stages 0 to 2 by the autopilot, recorded,
// replays on a fresh data directory to the same state hash and save; a
// recording changed by hand is caught at the check after the change; a
// broken recording is refused naming its line; keys and names of any bytes
// survive the file.
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "app/sim/commands.h"
#include "app/sim/recording.h"
#include "app/sim/replay.h"
#include "app/sim/runner.h"
#include "app/sim/session.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Keeps the printed lines that begin with an opening brace and parses them; other text on stdout
// is skipped. A line that begins with a brace but is not valid JSON throws, which fails the
// calling test.
std::vector<nlohmann::json> jsonLines(const std::string& printed) {
    std::vector<nlohmann::json> lines;
    std::istringstream in(printed);
    for (std::string line; std::getline(in, line);)
        if (!line.empty() && line[0] == '{') lines.push_back(nlohmann::json::parse(line));
    return lines;
}

// Returns the first match as a pointer into the given vector, or null when there is none, so the
// vector must outlive the pointer. The lookup of "type" is on a const object and cannot add a
// missing key, so every line passed in must have one.
const nlohmann::json* lineOfType(const std::vector<nlohmann::json>& lines, const std::string& type) {
    for (const nlohmann::json& line : lines)
        if (line["type"] == type) return &line;
    return nullptr;
}

// Opened as binary so that the bytes and line ends arrive unchanged; the tests search for exact
// newlines and count the size. An empty file gives an empty string.
std::string readFile(const std::filesystem::path& file) {
    std::stringstream text;
    text << std::ifstream(file, std::ios::binary).rdbuf();
    return text.str();
}

struct Replayed {
    int exitCode = 0;
    std::vector<nlohmann::json> lines;
};

// Runs one recording in a new data directory with a new session, so no save from the recorded run
// can help it. The exit codes the tests rely on are 0 for a matching replay, 1 for one that
// diverges or has no end, and 2 for a refused recording. Both captures must be ended before the
// next call, because GoogleTest allows one capture per stream at a time.
Replayed replay(const std::string& recording) {
    TempDir data;
    sim::Session session(PAWDO_CONTENT_DIR, data.path());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    Replayed out;
    out.exitCode = sim::runReplay(recording, "play.rec", session);
    out.lines = jsonLines(testing::internal::GetCapturedStdout());
    testing::internal::GetCapturedStderr();
    return out;
}

// Home first (the first-run set-up), then each stage from the stage the
// save has reached, the last one left through its Next button.
constexpr const char* kPlaythrough =
    "date 2026-03-01 09:30\n"
    "start\n"
    "seconds 1\n"
    "start SampleScene\nautopilot\n"
    "start SampleScene\nautopilot\n"
    "start SampleScene\nautopilot\n"
    "seconds 2\n"
    "dump\n";

class RecordedPlaythrough : public testing::Test {
protected:
    // Plays and records once for the whole suite, and the tests share the result. They must leave
    // the shared strings unchanged: a test that needs another recording edits a copy.
    static void SetUpTestSuite() {
        dir_ = new TempDir;
        sim::CommandTable commands;
        sim::addAllCommands(commands);
        sim::Session session(PAWDO_CONTENT_DIR, dir_->path() / "data");
        session.record(dir_->path() / "play.rec");
        testing::internal::CaptureStdout();
        exitCode_ = sim::runScript(kPlaythrough, session, commands);
        printed_ = new std::string(testing::internal::GetCapturedStdout());
        // The recording is finished before the file is read back; recordedEnd() depends on the
        // closing "end" line being in the text.
        session.finishRecording();
        recording_ = new std::string(readFile(dir_->path() / "play.rec"));
    }
    static void TearDownTestSuite() {
        delete dir_;
        delete printed_;
        delete recording_;
    }

    // Cuts out the last "end" line without its newlines. If the newline before "end 500 abc" is at
    // 100, the next one is at 112, and 112 - 100 - 1 = 11 characters are taken from 101.
    static std::string recordedEnd() {
        const std::size_t at = recording_->rfind("\nend ");
        return recording_->substr(at + 1, recording_->find('\n', at + 1) - at - 1);
    }

    static inline TempDir* dir_ = nullptr;
    // Starts at -1, so a set-up that never reached the script cannot look like a passing run.
    static inline int exitCode_ = -1;
    static inline std::string* printed_ = nullptr;
    static inline std::string* recording_ = nullptr;
};

TEST_F(RecordedPlaythrough, ReplaysToTheSameStateAndSave) {
    ASSERT_EQ(exitCode_, 0) << *printed_;
    int clears = 0;
    for (const nlohmann::json& line : jsonLines(*printed_))
        if (line["type"] == "autopilot" && line["event"] == "result" && line["result"] == "clear") ++clears;
    // Stops the test here when a stage was not cleared, since a matching replay would then prove
    // less than three full stages.
    ASSERT_EQ(clears, 3) << "the autopilot clears stages 0 to 2";

    const Replayed replayed = replay(*recording_);
    EXPECT_EQ(replayed.exitCode, 0);
    const nlohmann::json* end = lineOfType(replayed.lines, "replay-end");
    ASSERT_NE(end, nullptr);
    EXPECT_TRUE((*end)["same"].get<bool>());
    // Rebuilds the "end" line from the replay's own tick count and hash and compares it with the
    // recorded text. This checks the figures themselves and does not rest on the "same" flag
    // alone.
    EXPECT_EQ("end " + std::to_string((*end)["ticks"].get<long long>()) + " " + (*end)["hash"].get<std::string>(),
              recordedEnd());
    EXPECT_EQ(lineOfType(replayed.lines, "replay-diverged"), nullptr);

    // The replay's save keys are the recording's.
    std::map<std::string, nlohmann::json> recordedKeys, replayedKeys;
    // A key printed more than once keeps its last value, because later lines overwrite earlier
    // ones in the map.
    for (const nlohmann::json& line : jsonLines(*printed_))
        if (line["type"] == "key") recordedKeys[line["key"]] = line["value"];
    for (const nlohmann::json& line : replayed.lines)
        if (line["type"] == "key") replayedKeys[line["key"]] = line["value"];
    EXPECT_EQ(replayedKeys, recordedKeys);
    // Clearing stages 0, 1 and 2 leaves "Now" at 3. The check also stops two empty maps from
    // passing as equal: a missing key would be added as a JSON null, which is not 3.
    EXPECT_EQ(replayedKeys["Now"], 3);
}

TEST_F(RecordedPlaythrough, IsSmall) {
    // Minutes of play at 50 ticks a second; measured, not a speed goal.
    const double minutes = std::stod(recordedEnd().substr(4)) / 50.0 / 60.0;
    // For an end line that starts "end 9000", the text after the first four characters reads as
    // 9000 ticks, which is 3 minutes. A recording of 30000 bytes would then come to 10000 bytes
    // per minute, under the limit of 65536.
    const double bytesPerMinute = static_cast<double>(recording_->size()) / minutes;
    RecordProperty("bytesPerMinute", std::to_string(static_cast<long long>(bytesPerMinute)));
    std::printf("recording: %zu bytes over %.2f minutes of play\n", recording_->size(), minutes);
    EXPECT_LT(bytesPerMinute, 64.0 * 1024) << "a recording holds changes, not every tick's state";
}

TEST_F(RecordedPlaythrough, AChangedStickIsCaughtAtTheNextCheck) {
    // Hold the stick the other way from the first time it is pushed on.
    std::string changed = *recording_;
    // The search begins at the first start of the stage scene, so earlier stick lines are passed
    // over. The leading newline and the trailing space keep it from matching words such as "start"
    // or "seconds".
    const std::size_t stick = changed.find("\ns ", changed.find("start SampleScene"));
    ASSERT_NE(stick, std::string::npos);
    const std::size_t lineEnd = changed.find('\n', stick + 1);
    changed.replace(stick + 1, lineEnd - stick - 1, "s -100 0");
    // Adds up the numbers on the "w" lines before the change to get the tick at which the change
    // takes effect. Lines "w 10" and "w 25" give 35, so the divergence must be reported after tick
    // 35 and no later than 35 + kCheckEvery.
    std::int64_t ticksBefore = 0;
    std::istringstream before(changed.substr(0, stick));
    for (std::string line; std::getline(before, line);)
        if (line.rfind("w ", 0) == 0) ticksBefore += std::stoll(line.substr(2));

    const Replayed replayed = replay(changed);
    EXPECT_EQ(replayed.exitCode, 1);
    const nlohmann::json* diverged = lineOfType(replayed.lines, "replay-diverged");
    ASSERT_NE(diverged, nullptr);
    const std::int64_t tick = (*diverged)["tick"];
    EXPECT_GT(tick, ticksBefore);
    EXPECT_LE(tick, ticksBefore + sim::kCheckEvery);
    // A check that still matched cannot lie after the change.
    EXPECT_LE((*diverged)["lastMatchingTick"].get<std::int64_t>(), ticksBefore);
    ASSERT_NE(lineOfType(replayed.lines, "replay-end"), nullptr) << "a diverged replay still ends with its state";
    EXPECT_FALSE((*lineOfType(replayed.lines, "replay-end"))["same"].get<bool>());
}

TEST(Recording, BrokenRecordingsAreRefusedNamingTheLine) {
    const std::string head = "pawdo-recording 1\nseed 1\n";
    struct Case {
        std::string text;
        int line;
    };
    const std::vector<Case> cases = {
        {"seed 1\n", 1},                                   // no header
        {"pawdo-recording 9\n", 1},                        // another format
        {head + "start\ns 1000 0\n", 4},                   // a stick past full
        {head + "key int Coins ten\n", 3},                 // not an integer
        {head + "key text Name %G1\n", 3},                 // a bad escape
        {head + "start\ncheck 25 123\n", 4},               // not a hash
        {head + "start\nwarp 3\n", 4},                     // no such command
        {head + "start\nw 2147483647\n", 4},               // a few bytes that would play for hours
        {head + "start\nw 2000000\nsteps 500000\nw 92001\n", 6},  // past the most ticks in all
        {head + "date 2024-13-01\n", 3},                   // no such month
        {head + "date 99999999999-01-01\n", 3},            // a year no clock gives
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const Replayed replayed = replay(c.text);
        EXPECT_EQ(replayed.exitCode, 2);
        const nlohmann::json* error = lineOfType(replayed.lines, "script-error");
        ASSERT_NE(error, nullptr);
        EXPECT_EQ((*error)["line"], c.line);
    }
    EXPECT_EQ(replay(head + "start\nsteps 3\n").exitCode, 1) << "a recording with no end was cut short";
}

// A clock set anywhere the game runs with, past year 9999 or before year
// 0, is written into the recording and read back from it.
TEST(Recording, ReplaysFromAnyDateTheClockGives) {
    for (const engine::LocalDateTime& date :
         {engine::LocalDateTime{10240, 9, 23, 8, 5, 0}, engine::LocalDateTime{-44, 3, 15, 12, 0, 0}}) {
        SCOPED_TRACE(sim::dateWords(date));
        TempDir work;
        const std::filesystem::path file = work.path() / "play.rec";
        {
            sim::Session session(PAWDO_CONTENT_DIR, work.path() / "data");
            session.setDate(date);
            session.record(file);
            sim::CommandTable commands;
            sim::addAllCommands(commands);
            testing::internal::CaptureStdout();
            EXPECT_EQ(sim::runScript("start\nsteps 3\n", session, commands), 0);
            testing::internal::GetCapturedStdout();
            EXPECT_EQ(session.world().device().clock.now().year, date.year);
            ASSERT_TRUE(session.finishRecording());
        }
        const Replayed replayed = replay(readFile(file));
        EXPECT_EQ(replayed.exitCode, 0) << readFile(file);
        const nlohmann::json* end = lineOfType(replayed.lines, "replay-end");
        ASSERT_NE(end, nullptr);
        EXPECT_TRUE((*end)["same"].get<bool>());
    }
}

TEST(Recording, WordsKeepAnyBytes) {
    for (const std::string& text : {std::string("Coins"), std::string("a b%c\"#\n"), std::string("\xff\x01"),
                                   std::string("")}) {
        const std::string word = sim::encodeWord(text);
        // An encoded word must hold no space, quote, hash or newline, as these would break it up
        // in the file. The one exception is the word made of two quotes, where the search finds a
        // quote at position 0.
        EXPECT_EQ(word.find_first_of(" \"#\n"), word == "\"\"" ? 0u : std::string::npos);
        // The two-quote word is turned into an empty string here, without calling decodeWord;
        // other words must decode to exactly the bytes that went in.
        EXPECT_EQ(word == "\"\"" ? std::string() : sim::decodeWord(word), text);
    }
}

}  // namespace
