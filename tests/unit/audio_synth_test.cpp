// Sound definitions and synthesis: broken definitions are reported with
// their place, note names give the right pitches, and the game's own
// sounds are all readable, audible, unclipped and as short as intended.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>

#include "engine/audio/audio.h"
#include "engine/audio/internal/clip.h"
#include "engine/audio/internal/sound_definition.h"
#include "engine/audio/internal/synthesizer.h"
#include "engine/content/content_error.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

// Definitions, written inline or read from the shipped sounds, go through parsing, then through
// the length calculation or synthesis. parseSoundDefinition stops at a problem with a
// ContentError, whose file, place and problem are checked one by one. validateSounds works on a
// whole content folder and returns its problems as texts, so it can report several at once. The
// shipped sounds are checked both ways: as a folder for validity, and clip by clip for length and
// loudness.
struct BrokenCase {
    const char* json;
    const char* place;
    const char* problem;  // part of the message
};

TEST(SoundDefinition, BrokenDefinitionsNameThePlaceOfTheProblem) {
    const BrokenCase cases[] = {
        {R"({"effect": {"seconds": 0.2, "voices": [{"wave": "sqare", "pitch": [[0, 440]], "amplitude": [[0, 1]]}]}})",
         "/effect/voices/0/wave", "unknown wave \"sqare\""},
        {R"({"effect": {"seconds": 0.2, "voices": [{"wave": "sine", "amplitude": [[0, 1]]}]}})", "/effect/voices/0",
         "missing \"pitch\""},
        {R"({"effect": {"seconds": 200, "voices": []}})", "/effect/seconds", "must be from"},
        {R"({"effect": {"seconds": 0.2, "voices": [{"wave": "noise", "amplitude": [[0.1, 1], [0, 0]]}]}})",
         "/effect/voices/0/amplitude/1/0", "times must not go back"},
        {R"({"score": {"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4:1 H4:1"}]}})",
         "/score/tracks/0/notes", "\"H4:1\" is not a note"},
        {R"({"score": {"tempo": 120, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4"}]}})",
         "/score/tracks/0/notes", "needs its length in beats"},
        {R"({"score": {"tempo": 120, "tracks": [{"instrument": {"wave": "sine", "volum": 1}, "notes": "C4:1"}]}})",
         "/score/tracks/0/instrument/volum", "unknown key"},
        {R"({"volume": 0.5})", "/", "exactly one of"},
        {R"({"effect": )", "/", "not valid JSON"},
        {R"({"volume": 1e999, "effect": {"seconds": 0.2, "voices": []}})", "/volume", "beyond the range of a double"},
        {R"({"effect": {"seconds": 1e300, "voices": []}})", "/effect/seconds", "must be from"},
        {R"({"score": {"tempo": 120, "loopFrom": 4, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4:4"}]}})",
         "/score/loopFrom", "starts after the score ends"},
        {R"({"score": {"tempo": 120, "loop": false, "loopFrom": 1, "tracks": [{"instrument": {"wave": "sine"}, "notes": "C4:4"}]}})",
         "/score/loopFrom", "only a looping score"},
    };
    for (const BrokenCase& c : cases) {
        try {
            engine::parseSoundDefinition(c.json, "sounds/Test.json", "Test");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.file(), "sounds/Test.json");
            EXPECT_EQ(e.place().empty() ? "/" : e.place(), c.place) << c.json;
            EXPECT_NE(e.problem().find(c.problem), std::string::npos) << e.what();
        }
    }
}

TEST(SoundDefinition, NoteNamesGiveTheirPitch) {
    // Pitches follow equal temperament from A4 at 440 Hz: C#5 lies four semitones above it, and
    // 440 * 2^(4/12) is 554.37. A result of 0 means the text is not a note, as with an unknown
    // letter, a missing octave, a small letter, two octave digits or C9, the next note above B8.
    const std::pair<const char*, float> cases[] = {
        {"A4", 440.0f}, {"C4", 261.63f}, {"C#5", 554.37f}, {"Eb3", 155.56f}, {"B8", 7902.13f}, {"C0", 16.35f},
        {"H4", 0}, {"C9", 0}, {"C", 0}, {"c4", 0}, {"C#", 0}, {"C44", 0},
    };
    for (const auto& [note, hz] : cases) EXPECT_NEAR(engine::noteFrequency(note), hz, 0.01f) << note;
}

TEST(Synthesizer, MakesTheLengthItPromisesAtEveryRate) {
    const engine::SoundDefinition score = engine::parseSoundDefinition(
        R"({"score": {"tempo": 150, "loop": false, "tracks": [
              {"instrument": {"wave": "square", "release": 0.1}, "notes": "C5:1 | -:0.5 G5:0.5"}]}})",
        "t", "t");
    // At tempo 150 a beat lasts 60 / 150 = 0.4 s. One beat, a rest of half a beat and a note of
    // half a beat make two beats, or 0.8 s; the bar line takes no time. The release of the last
    // note adds 0.1 s after that.
    EXPECT_NEAR(engine::clipSeconds(score), 0.8 + 0.1, 1e-6) << "two beats at 150 and the last release";
    // The frame count worked out from the definition must match the samples exactly, because a
    // length is also used where no samples are made.
    for (int rate : {22050, 44100, 48000}) EXPECT_EQ(engine::synthesize(score, rate).size(), engine::clipFrames(score, rate));
}

struct ShippedSound {
    const char* clip;
    bool loop;
    bool music = false;
};

// The sound manager's clips in the order of its sources.
const ShippedSound shippedSounds[] = {
    {"MainTheme", true, true}, {"StageStart", false}, {"Open", false},    {"Close", false},   {"Deny", false},
    {"Clear", false},    {"Fail", false},       {"Coin", false},    {"StageTheme", true, true}, {"Run", true},
    {"Jump", false},     {"Switch", false},     {"HitWall", false}, {"BreakAll", false}, {"NewWolf", false},
};

TEST(ValidateSounds, ReportsBrokenDefinitionsAndSourcesNamingNone) {
    testing_support::TempDir content;
    std::filesystem::create_directories(content.path() / "scenes");
    std::filesystem::create_directories(content.path() / "sounds");
    std::ofstream(content.path() / "scenes" / "Room.json")
        << R"({"objects": [{"name": "Radio", "components": [{"class": "AudioSource", "clip": "Nope"}]}]})";
    // This effect has a length but no voices. Together with the scene naming a clip that does not
    // exist, it makes exactly two problems, one of each kind.
    std::ofstream(content.path() / "sounds" / "Bad.json") << R"({"effect": {"seconds": 1}})";
    const auto problems = engine::validateSounds(content.path(), game::gameRegistry());
    // Asserted because the messages below read problems[0] and problems[1].
    ASSERT_EQ(problems.size(), 2u);
    // Searches all problems, so the test does not depend on the order in which scenes and sounds
    // are checked.
    auto reported = [&](const std::string& text) {
        return std::any_of(problems.begin(), problems.end(),
                           [&](const std::string& problem) { return problem.find(text) != std::string::npos; });
    };
    EXPECT_TRUE(reported("Room.json: /objects/0/components/0/clip: no sound definition named \"Nope\""))
        << problems[0] << "\n" << problems[1];
    EXPECT_TRUE(reported("Bad.json: /effect: missing \"voices\"")) << problems[0] << "\n" << problems[1];
}

TEST(ShippedSounds, AreValidAndEveryAudioSourceNamesOne) {
    const auto problems = engine::validateSounds(PAWDO_CONTENT_DIR, game::gameRegistry());
    // One failure per problem, so a single run lists everything that is wrong with the shipped
    // sounds.
    for (const std::string& problem : problems) ADD_FAILURE() << problem;
}

TEST(ShippedSounds, EffectsAreShortLoopsAFewBarsMusicAMinuteAndNoneClips) {
    const std::filesystem::path dir = std::filesystem::path(PAWDO_CONTENT_DIR) / "sounds";
    for (const ShippedSound& sound : shippedSounds) {
        const engine::Clip clip(engine::readSoundDefinition(dir / (std::string(sound.clip) + ".json"), sound.clip));
        if (sound.music) {
            // A stage rarely hears it twice; after the first time through it goes back past its intro.
            EXPECT_GE(clip.seconds(), 60.0) << sound.clip;
            EXPECT_GT(clip.loopStartSeconds(), 2.0) << sound.clip << " has an intro";
            EXPECT_GE(clip.seconds() - clip.loopStartSeconds(), 45.0) << sound.clip;
        } else if (sound.loop) {
            EXPECT_GE(clip.seconds(), 0.5) << sound.clip;
            EXPECT_LE(clip.seconds(), 20.0) << sound.clip;
        } else {
            EXPECT_LE(clip.seconds(), 1.0) << sound.clip;
        }
        float peak = 0;
        for (float sample : clip.samples()) peak = std::max(peak, std::abs(sample));
        EXPECT_GT(peak, 0.1f) << sound.clip << " is audible";
        EXPECT_LE(peak, 1.0f) << sound.clip << " does not clip";
    }
}

}  // namespace

namespace {

// A score with a one-bar intro: the tail of its last note rings on after
// the intro, where the loop goes back to, and none of it into the intro.
TEST(Synthesizer, AScoreWithAnIntroLoopsBackToItsEnd) {
    const engine::SoundDefinition score = engine::parseSoundDefinition(
        R"({"score": {"tempo": 120, "loopFrom": 4, "tracks": [
              {"instrument": {"wave": "sine", "release": 0.2, "sustain": 1}, "notes": "-:4 | -:3 A4:1"}]}})",
        "t", "t");
    constexpr int kRate = 44100;
    const std::vector<float> samples = engine::synthesize(score, kRate);
    const std::size_t loopStart = engine::clipLoopStart(score, kRate);
    ASSERT_EQ(loopStart, static_cast<std::size_t>(2 * kRate)) << "four beats at 120";
    const auto peakOf = [&](std::size_t from, std::size_t to) {
        float peak = 0;
        for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(samples[i]));
        return peak;
    };
    EXPECT_EQ(peakOf(0, loopStart), 0.0f) << "the intro stays silent";
    EXPECT_GT(peakOf(loopStart, loopStart + kRate / 10), 0.05f) << "the last note's tail after the intro";
}

}  // namespace
