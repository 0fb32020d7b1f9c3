// Sound definitions: the recipes in content/sounds/<name>.json from which
// clips are synthesized, so the game ships no recorded sound. An effect is a
// few voices, each an oscillator with a pitch and an amplitude envelope; a
// score is a few tracks of notes played by simple instruments.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

// A value over time: breakpoints (seconds, value) in time order. Before the
// first point it holds the first value, after the last the last value.
struct Breakpoint {
    float seconds = 0;
    float value = 0;
};
using Envelope = std::vector<Breakpoint>;

struct Voice {
    Wave wave = Wave::Sine;
    // Hz, followed geometrically between points so a sweep sounds even. For
    // noise it is how often a new random value is drawn (low is a rumble);
    // empty noise is white.
    Envelope pitch;
    Envelope amplitude;  // 0..1
    float duty = 0.5f;   // square waves: the share of each cycle spent high
    float lowpass = 0;   // Hz of a gentle one-pole filter; 0 leaves it out
};

struct Effect {
    float seconds = 0;
    std::vector<Voice> voices;
};

struct Instrument {
    Wave wave = Wave::Square;
    float duty = 0.5f;
    float attack = 0.005f;  // seconds to full level
    float decay = 0.1f;     // seconds from full level to the sustain level
    float sustain = 0.6f;   // level held while the note lasts
    float release = 0.05f;  // seconds to silence after the note ends
    float volume = 0.5f;
    float pitchDrop = 0;    // semitones the pitch falls over the decay (drums)
    float lowpass = 0;
};

struct Note {
    float frequency = 0;  // Hz; 0 is a rest
    float beats = 0;
};

struct Track {
    Instrument instrument;
    std::vector<Note> notes;
};

struct Score {
    float tempo = 120;  // beats per minute
    // A looping score lets the tails of its last notes ring into its start,
    // so the loop has no seam; a one-shot score is lengthened by them.
    bool loop = true;
    // The beat a loop goes back to: an intro before it plays once. Tails
    // of the last notes ring on from here.
    float loopFrom = 0;
    std::vector<Track> tracks;
};

struct SoundDefinition {
    std::string name;
    std::string file;  // where it was read, for messages
    float volume = 1;
    std::variant<Effect, Score> body;
};

// Reads and checks one definition; throws ContentError naming the file and
// the JSON path of the problem.
SoundDefinition readSoundDefinition(const std::filesystem::path& file, const std::string& name);
// The same from JSON text already read (tests, tools).
SoundDefinition parseSoundDefinition(const std::string& jsonText, const std::string& file, const std::string& name);

// Frequency of a note written like "A4", "C#5" or "Eb3" (A4 is 440 Hz);
// 0 when the text is not a note.
float noteFrequency(const std::string& note);

}  // namespace engine
