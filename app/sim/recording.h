// Recorded play: what the player did, tick by tick, as lines a replay runs
// through the playtest script runner. The format (docs/pawdo-sim.md, "Recorded play"):
//
//   pawdo-recording 1            the format's version
//   content HASH                 the content folder's hash when recorded
//   seed N                       the world's random seed
//   frame SECONDS                the frame time of every tick
//   lang en|ja, date D HH:MM     the device language and clock
//   key int|text NAME VALUE      the save as the app first started (words %-encoded)
//   start SCENE                  the app starts (again)
//   w N                          N ticks pass with nothing new (as steps N)
//   s|g|v X Y, k MASK            a device changed: scripted stick, gamepad, touch
//                                stick (hundredths), arrow keys (bits up, down, left, right)
//   press NAME, ads close, ...   what the player did, as the script command
//   review close                 the review dialog was closed
//   check TICK HASH              the world's state hash after that many ticks
//   end TICK HASH                the last tick and the state at the end
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/device/device.h"
#include "engine/world/world.h"

namespace sim {

inline constexpr int kRecordingVersion = 1;
// Ticks between two state checks: a diverging replay is caught within this.
inline constexpr std::int64_t kCheckEvery = 50;
// The most ticks a recording holds: twelve hours at 60 ticks a second
// (three at 240). A replay refuses a longer one before anything runs, as a
// script refuses a `seconds` past its bound; the recorder stops there.
inline constexpr std::int64_t kMostRecordedTicks = 12 * 60 * 60 * 60;
// Stick values are held to hundredths while recording, so that the file
// keeps them exactly in a few digits (and the game sees what it keeps).
inline constexpr float kStickSteps = 100.0f;

struct RecordingError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What a replay must know before the app first starts.
struct RecordingStart {
    std::filesystem::path contentDir;
    std::uint32_t seed = 1;
    float frameSeconds = 0.02f;
    engine::Language language = engine::Language::English;
    engine::LocalDateTime date;
};

// A word of a recording line: bytes other than letters, digits and "_.-"
// as %XX, so any key, value or name stays one word.
std::string encodeWord(const std::string& text);
std::string decodeWord(const std::string& word);  // throws RecordingError on a bad %XX
std::string dateWords(const engine::LocalDateTime& when);

class Recorder {
public:
    // Opens the file and writes the header; throws RecordingError when the
    // file cannot be written.
    Recorder(const std::filesystem::path& file, const RecordingStart& start);

    // The app (a new world) is about to load SCENE: the first time, the
    // save as it stands is written; then the start, and from now on the
    // world's ticks, presses and advert closes.
    void appStarted(engine::World& world, const std::string& scene);
    // A line that replays as it is written (a script command, a focus change).
    void command(const std::string& line);
    // Writes the end line; the file is complete.
    void finish(engine::World& world);

    std::int64_t ticks() const { return ticks_; }
    const std::filesystem::path& file() const { return path_; }

private:
    struct Held {
        int scripted[2] = {0, 0}, gamepad[2] = {0, 0}, touch[2] = {0, 0};
        int keys = 0;
    };

    void tickStarted(engine::World& world);
    void tickEnded(engine::World& world);
    void end(engine::World& world);
    void write(const std::string& line);
    void flushSteps();
    // A name as one word of a script line (quoted when it must be).
    std::string scriptWord(const std::string& text);

    std::filesystem::path path_;
    std::ofstream out_;
    bool savedWritten_ = false;
    std::string problem_;  // a name the file cannot hold: reported at finish
    std::int64_t ticks_ = 0;
    std::int64_t pendingSteps_ = 0;
    bool ended_ = false;  // the end line is written: nothing more goes in
    Held held_;
    engine::Subscription ticksHeard_, pressesHeard_, closesHeard_, reviewClosesHeard_;
};

}  // namespace sim
