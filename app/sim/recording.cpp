#include "app/sim/recording.h"

#include <cmath>
#include <cstdlib>
#include <cstdio>

#include "app/sim/state_hash.h"
#include "engine/input/input.h"
#include "engine/save/save.h"
#include "engine/services/ads/ad_simulator.h"
#include "engine/services/review/review_stand_in.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"

namespace sim {

namespace {

// Explicit ranges keep the answer independent of the locale. The percent sign is not plain, so in
// an encoded word it can only begin an escape.
bool plainByte(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '.' ||
           c == '-';
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Rounds to the nearest hundredth rather than cutting off: 0.347 becomes 35, not 34.
int toSteps(float value) { return static_cast<int>(std::lround(value * kStickSteps)); }
// The replay's stickOf does the same float division, so both sides get the identical value; change
// them together.
engine::Vec2 fromSteps(const int steps[2]) {
    return engine::Vec2(static_cast<float>(steps[0]) / kStickSteps, static_cast<float>(steps[1]) / kStickSteps);
}

// Holds `value` to hundredths, and keeps what was held while the stick
// only wavers by one hundredth (a resting thumb, a bot's rounding), so the
// file holds movements rather than noise; letting go is always kept.
// True when the held value changed.
bool stepped(engine::Vec2 value, int held[2]) {
    const int x = toSteps(value.x), y = toSteps(value.y);
    const bool letGo = x == 0 && y == 0;
    // Compared with the held value, not the last reading, so a slow drift still gets through: with
    // 50 held, 51 is ignored and 52 is taken. Going from 1 to 0 is also a change of one, which is
    // why letting go is tested separately.
    const bool moved = std::abs(x - held[0]) > 1 || std::abs(y - held[1]) > 1;
    if (!moved && !(letGo && (held[0] != 0 || held[1] != 0))) return false;
    held[0] = x;
    held[1] = y;
    return true;
}

std::string stickLine(const char* device, const int held[2]) {
    return std::string(device) + " " + std::to_string(held[0]) + " " + std::to_string(held[1]);
}

// Bit i stands for the arrow at index i, so up and left together give 1 + 4 = 5. The replay's
// holdKeys lists the arrows in the same order and must keep doing so.
int keyMask(const engine::Keyboard& keyboard) {
    int mask = 0;
    const engine::Arrow arrows[] = {engine::Arrow::Up, engine::Arrow::Down, engine::Arrow::Left, engine::Arrow::Right};
    for (int i = 0; i < 4; ++i)
        if (keyboard.isDown(arrows[i])) mask |= 1 << i;
    return mask;
}

// Nine significant digits are enough to read back the same float: 0.02f is written as
// 0.0199999996.
std::string floatWord(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

}  // namespace

// Names are quoted here, not %-encoded, because start and press lines are run as ordinary script
// commands. A quote or line break would break the line, so the first such name is remembered and
// finish throws for it.
std::string Recorder::scriptWord(const std::string& text) {
    bool plain = !text.empty();
    for (char c : text) plain = plain && plainByte(static_cast<unsigned char>(c));
    if (plain) return text;
    if (text.find_first_of("\"\r\n") != std::string::npos && problem_.empty())
        problem_ = "the name \"" + text + "\" cannot be written in a recording";
    return "\"" + text + "\"";
}

// For example, "a b%" becomes "a%20b%25". Empty text is written as a pair of quotes so that it
// still takes up a word on its line.
std::string encodeWord(const std::string& text) {
    if (text.empty()) return "\"\"";
    std::string word;
    for (char c : text) {
        // Without the unsigned cast, a byte above 127 could be negative as a char and print as
        // more than two digits.
        const auto byte = static_cast<unsigned char>(c);
        if (plainByte(byte)) {
            word += c;
        } else {
            char escape[4];
            std::snprintf(escape, sizeof escape, "%%%02X", byte);
            word += escape;
        }
    }
    return word;
}

std::string decodeWord(const std::string& word) {
    std::string text;
    for (std::size_t i = 0; i < word.size(); ++i) {
        if (word[i] != '%') {
            text += word[i];
            continue;
        }
        // Both digits must lie inside the word, so a cut-off "%2" is refused. After a good escape,
        // i skips the two digits and the loop steps past the percent sign.
        const int high = i + 2 < word.size() ? hexDigit(word[i + 1]) : -1;
        const int low = i + 2 < word.size() ? hexDigit(word[i + 2]) : -1;
        if (high < 0 || low < 0) throw RecordingError("a % must be followed by two hex digits in \"" + word + "\"");
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return text;
}

std::string dateWords(const engine::LocalDateTime& when) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d", when.year, when.month, when.day, when.hour,
                  when.minute);
    return text;
}

// An existing file is overwritten. The version line must stay first, since runReplay refuses a
// file that begins with anything else.
Recorder::Recorder(const std::filesystem::path& file, const RecordingStart& start)
    : path_(file), out_(file, std::ios::binary | std::ios::trunc) {
    if (!out_) throw RecordingError("cannot write the recording " + file.string());
    write("pawdo-recording " + std::to_string(kRecordingVersion));
    write("content " + hashText(contentHash(start.contentDir)));
    write("seed " + std::to_string(start.seed));
    write("frame " + floatWord(start.frameSeconds));
    write(std::string("lang ") + (start.language == engine::Language::Japanese ? "ja" : "en"));
    write("date " + dateWords(start.date));
}

void Recorder::appStarted(engine::World& world, const std::string& scene) {
    // Only the first start needs the save: on later starts the replay has built up the same save
    // by playing.
    if (!savedWritten_) {
        for (const engine::SaveEntry& entry : world.store().entries()) {
            const auto* number = std::get_if<std::int32_t>(&entry.value);
            write(number ? "key int " + encodeWord(entry.key) + " " + std::to_string(*number)
                         : "key text " + encodeWord(entry.key) + " " + encodeWord(std::get<std::string>(entry.value)));
        }
        savedWritten_ = true;
    }
    // Going through command writes the previous world's pending ticks before the new start line.
    command(scene.empty() ? "start" : "start " + scriptWord(scene));
    held_ = {};  // a new world's devices rest
    // The listeners keep this recorder's address and the world's, so the recorder must stay in
    // place while they are subscribed. Assigning a new subscription replaces the one to the
    // previous world.
    ticksHeard_ = world.listenToTicks([this, &world](const engine::World::TickPhase& phase) {
        if (phase == engine::World::TickPhase::Start) tickStarted(world); else tickEnded(world);
    });
    pressesHeard_ = engine::listenToPresses(world, [this](const engine::UiButton& button) {
        command("press " + scriptWord(button.object().name()));
    });
    if (engine::AdSimulator* ads = engine::adSimulator(world))
        closesHeard_ = ads->listenToCloses([this](const engine::ShownAdvert&) { command("ads close"); });
    if (engine::ReviewStandIn* review = engine::reviewStandIn(world))
        reviewClosesHeard_ = review->listenToCloses([this](const bool&) { command("review close"); });
}

// What the devices hold now, held to what the file keeps: written back, so
// the game reads exactly what a replay will feed it.
void Recorder::tickStarted(engine::World& world) {
    if (ended_) return;
    engine::InputDevices& devices = engine::requireInputSystem(world).devices();
    if (stepped(devices.scripted().move(), held_.scripted)) command(stickLine("s", held_.scripted));
    if (stepped(devices.gamepad().rawLeftStick(), held_.gamepad)) command(stickLine("g", held_.gamepad));
    if (stepped(devices.virtualStick().leftStick(), held_.touch)) command(stickLine("v", held_.touch));
    devices.scripted().setMove(fromSteps(held_.scripted));
    devices.gamepad().setLeftStick(fromSteps(held_.gamepad));
    devices.virtualStick().set(fromSteps(held_.touch));
    const int keys = keyMask(devices.keyboard());
    if (keys != held_.keys) command("k " + std::to_string(keys));
    held_.keys = keys;
}

void Recorder::tickEnded(engine::World& world) {
    if (ended_) return;
    ++ticks_;
    ++pendingSteps_;
    if (ticks_ % kCheckEvery == 0)
        command("check " + std::to_string(ticks_) + " " + hashText(worldStateHash(world)));
    if (ticks_ == kMostRecordedTicks) {
        end(world);
        std::fprintf(stderr, "recording: %s holds %lld ticks, the most a recording may; the rest is not recorded\n",
                     path_.c_str(), static_cast<long long>(ticks_));
    }
}

void Recorder::end(engine::World& world) {
    if (ended_) return;
    command("end " + std::to_string(ticks_) + " " + hashText(worldStateHash(world)));
    ended_ = true;
}

void Recorder::command(const std::string& line) {
    if (ended_) return;
    flushSteps();
    write(line);
}

void Recorder::flushSteps() {
    if (pendingSteps_ == 0) return;
    write("w " + std::to_string(pendingSteps_));
    pendingSteps_ = 0;
}

void Recorder::write(const std::string& line) { out_ << line << '\n'; }

void Recorder::finish(engine::World& world) {
    end(world);
    ticksHeard_.reset();
    pressesHeard_.reset();
    closesHeard_.reset();
    reviewClosesHeard_.reset();
    out_.flush();
    if (!out_) throw RecordingError("cannot write the recording " + path_.string());
    if (!problem_.empty()) throw RecordingError(path_.string() + ": " + problem_);
}

}  // namespace sim
