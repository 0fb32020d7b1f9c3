#include "engine/audio/internal/sound_definition.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/content_error.h"
#include "engine/content/json_reading.h"

namespace engine {

namespace {

// Upper bounds that catch a typo (a length in milliseconds) before it costs
// memory: an effect lasts a second or so, music a minute or two.
constexpr float kMaxSeconds = 60;
constexpr float kMaxScoreSeconds = 180;
// The lower bound also keeps the tempo above zero, which the length check in score divides by.
constexpr float kMinTempo = 30;
constexpr float kMaxTempo = 300;

class DefinitionParser {
public:
    explicit DefinitionParser(std::string file) : file_(std::move(file)) {}

    SoundDefinition parse(const Json& root, const std::string& name) {
        SoundDefinition definition;
        definition.name = name;
        definition.file = file_;
        // Checked first because the key lookups below need an object.
        if (!root.is_object()) fail("", "a sound definition must be a JSON object");
        checkKeys(root, "", {"effect", "score", "volume"});
        if (root.contains("volume")) definition.volume = number(root["volume"], "/volume", 0, 1);
        const bool isEffect = root.contains("effect");
        // Equal answers mean both keys are there or neither is, and both cases are refused.
        if (isEffect == root.contains("score")) fail("", "needs exactly one of \"effect\" and \"score\"");
        if (isEffect) definition.body = effect(root["effect"], "/effect");
        else definition.body = score(root["score"], "/score");
        return definition;
    }

private:
    // Since this never returns, the checks can call it in the middle of an expression's work, and
    // wave can end with it instead of a return value.
    [[noreturn]] void fail(const std::string& place, const std::string& problem) const {
        throw ContentError(file_, place, problem);
    }

    // Refuses keys outside the list, so a misspelt optional key such as "lowpas" is reported
    // instead of silently leaving the default in force. Callers make sure beforehand that the
    // value is an object.
    void checkKeys(const Json& j, const std::string& place, std::initializer_list<const char*> allowed) const {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (const char* key : allowed) known = known || it.key() == key;
            if (!known) fail(place + "/" + it.key(), "unknown key \"" + it.key() + "\"");
        }
    }

    const Json& member(const Json& j, const std::string& place, const char* key) const {
        auto it = j.find(key);
        if (it == j.end()) fail(place, std::string("missing \"") + key + "\"");
        return *it;
    }

    const Json& object(const Json& j, const std::string& place) const {
        if (!j.is_object()) fail(place, "needs a JSON object");
        return j;
    }

    const Json& list(const Json& j, const std::string& place) const {
        if (!j.is_array() || j.empty()) fail(place, "needs a list with at least one entry");
        return j;
    }

    float number(const Json& j, const std::string& place, float low, float high) const {
        if (!j.is_number()) fail(place, "needs a number");
        // Compared as read, so a number beyond a float's range is out of range, not an infinity.
        const double value = j.get<double>();
        // Written as a negated "within range", so a value that compares false with everything
        // would be refused too.
        if (!(value >= low && value <= high)) {
            std::ostringstream range;
            range << "must be from " << low << " to " << high;
            fail(place, range.str());
        }
        return static_cast<float>(value);
    }

    Wave wave(const Json& j, const std::string& place) const {
        if (!j.is_string()) fail(place, "needs a wave name");
        const std::string text = j.get<std::string>();
        if (text == "sine") return Wave::Sine;
        if (text == "square") return Wave::Square;
        if (text == "triangle") return Wave::Triangle;
        if (text == "saw") return Wave::Saw;
        if (text == "noise") return Wave::Noise;
        fail(place, "unknown wave \"" + text + "\"; expected sine, square, triangle, saw or noise");
    }

    // Reads a list of [seconds, value] pairs; the bounds apply to the values, while times run from
    // 0 to kMaxSeconds. The list check sits in the loop condition, so it runs before the first
    // entry is touched and an empty list fails there.
    Envelope envelope(const Json& j, const std::string& place, float low, float high) const {
        Envelope points;
        for (std::size_t i = 0; i < list(j, place).size(); ++i) {
            // The path grows with the nesting: the value of the third pitch point of the first
            // voice is /effect/voices/0/pitch/2/1.
            const std::string at = place + "/" + std::to_string(i);
            if (!j[i].is_array() || j[i].size() != 2) fail(at, "needs a pair [seconds, value]");
            const Breakpoint point{number(j[i][0], at + "/0", 0, kMaxSeconds), number(j[i][1], at + "/1", low, high)};
            // Equal times pass; only a step backwards is refused, which keeps the points in the
            // order Envelope promises.
            if (!points.empty() && point.seconds < points.back().seconds) fail(at + "/0", "times must not go back");
            points.push_back(point);
        }
        return points;
    }

    Voice voice(const Json& j, const std::string& place) const {
        checkKeys(object(j, place), place, {"wave", "pitch", "amplitude", "duty", "lowpass"});
        Voice v;
        // The wave is read before the pitch because it decides whether a pitch may be left out:
        // noise may do without one, every other wave needs it.
        v.wave = wave(member(j, place, "wave"), place + "/wave");
        if (j.contains("pitch")) v.pitch = envelope(j["pitch"], place + "/pitch", 1, 20000);
        else if (v.wave != Wave::Noise) fail(place, "missing \"pitch\"");
        v.amplitude = envelope(member(j, place, "amplitude"), place + "/amplitude", 0, 1);
        if (j.contains("duty")) v.duty = number(j["duty"], place + "/duty", 0.05f, 0.95f);
        if (j.contains("lowpass")) v.lowpass = number(j["lowpass"], place + "/lowpass", 0, 20000);
        return v;
    }

    Effect effect(const Json& j, const std::string& place) const {
        checkKeys(object(j, place), place, {"seconds", "voices"});
        Effect e;
        e.seconds = number(member(j, place, "seconds"), place + "/seconds", 0.01f, kMaxSeconds);
        const Json& voices = list(member(j, place, "voices"), place + "/voices");
        for (std::size_t i = 0; i < voices.size(); ++i)
            e.voices.push_back(voice(voices[i], place + "/voices/" + std::to_string(i)));
        return e;
    }

    // Only the wave is required. Any other key left out keeps the default given in Instrument, so
    // changing a default there changes the sound of the scores that rely on it.
    Instrument instrument(const Json& j, const std::string& place) const {
        checkKeys(object(j, place), place,
                  {"wave", "duty", "attack", "decay", "sustain", "release", "volume", "pitchDrop", "lowpass"});
        Instrument in;
        in.wave = wave(member(j, place, "wave"), place + "/wave");
        if (j.contains("duty")) in.duty = number(j["duty"], place + "/duty", 0.05f, 0.95f);
        if (j.contains("attack")) in.attack = number(j["attack"], place + "/attack", 0, 2);
        if (j.contains("decay")) in.decay = number(j["decay"], place + "/decay", 0, 4);
        if (j.contains("sustain")) in.sustain = number(j["sustain"], place + "/sustain", 0, 1);
        if (j.contains("release")) in.release = number(j["release"], place + "/release", 0, 4);
        if (j.contains("volume")) in.volume = number(j["volume"], place + "/volume", 0, 1);
        if (j.contains("pitchDrop")) in.pitchDrop = number(j["pitchDrop"], place + "/pitchDrop", 0, 48);
        if (j.contains("lowpass")) in.lowpass = number(j["lowpass"], place + "/lowpass", 0, 20000);
        return in;
    }

    // "C5:1 E5:0.5 -:0.5 | G5:2": a note (or - for a rest), a colon, its
    // length in beats; a | between bars is only for the reader.
    std::vector<Note> notes(const Json& j, const std::string& place) const {
        if (!j.is_string()) fail(place, "needs a text of notes like \"C5:1 E5:0.5 -:1\"");
        std::istringstream words(j.get<std::string>());
        std::vector<Note> result;
        // Words are split at white space only, so a bar line needs a space on both sides: "C5:1|"
        // is read as one word and fails on its length.
        for (std::string word; words >> word;) {
            if (word == "|") continue;
            const std::size_t colon = word.find(':');
            // Without a colon this takes the whole word. "C5" then passes as a note and is
            // reported below for its missing length, while "H5" is reported as no note.
            const std::string pitch = word.substr(0, colon);
            Note note;
            // The frequency is assigned inside the test; a rest skips that and keeps 0, which is
            // why 0 can mean "not a note" only for other words.
            if (pitch != "-" && (note.frequency = noteFrequency(pitch)) == 0)
                fail(place, "\"" + word + "\" is not a note; write a note like C#5 or - for a rest");
            if (colon == std::string::npos) fail(place, "\"" + word + "\" needs its length in beats, as in C5:1");
            try {
                std::size_t used = 0;
                const std::string beats = word.substr(colon + 1);
                note.beats = std::stof(beats, &used);
                // stof stops at the first character it cannot use: for "1x" it reads 1 and uses
                // one of two characters. The throw sends that case to the same handler as stof's
                // own failures.
                if (used != beats.size()) throw std::invalid_argument(beats);
            } catch (const std::exception&) {
                fail(place, "\"" + word + "\": the length after the colon must be a number of beats");
            }
            // Zero is refused, as are "inf" and "nan", which stof accepts as numbers.
            if (!(note.beats > 0 && note.beats <= 64)) fail(place, "\"" + word + "\": a note lasts from 0 to 64 beats");
            result.push_back(note);
        }
        if (result.empty()) fail(place, "needs at least one note");
        return result;
    }

    Score score(const Json& j, const std::string& place) const {
        checkKeys(object(j, place), place, {"tempo", "loop", "loopFrom", "tracks"});
        Score s;
        s.tempo = number(member(j, place, "tempo"), place + "/tempo", kMinTempo, kMaxTempo);
        if (j.contains("loop")) {
            if (!j["loop"].is_boolean()) fail(place + "/loop", "needs true or false");
            s.loop = j["loop"].get<bool>();
        }
        const Json& tracks = list(member(j, place, "tracks"), place + "/tracks");
        float longest = 0;
        for (std::size_t i = 0; i < tracks.size(); ++i) {
            const std::string at = place + "/tracks/" + std::to_string(i);
            checkKeys(object(tracks[i], at), at, {"instrument", "notes"});
            Track track;
            track.instrument = instrument(member(tracks[i], at, "instrument"), at + "/instrument");
            track.notes = notes(member(tracks[i], at, "notes"), at + "/notes");
            float beats = 0;
            for (const Note& note : track.notes) beats += note.beats;
            if (beats * 60 / s.tempo > kMaxScoreSeconds) fail(at + "/notes", "the track lasts longer than 180 seconds");
            longest = std::max(longest, beats);
            s.tracks.push_back(std::move(track));
        }
        if (j.contains("loopFrom")) {
            if (!s.loop) fail(place + "/loopFrom", "only a looping score has a loop start");
            s.loopFrom = number(j["loopFrom"], place + "/loopFrom", 0, kMaxScoreSeconds * kMaxTempo / 60);
            if (s.loopFrom >= longest) fail(place + "/loopFrom", "the loop starts after the score ends");
        }
        return s;
    }

    std::string file_;
};

}  // namespace

// Takes a capital letter, an optional # or b, and one octave digit from 0 to 8, with nothing after
// it. Notes are numbered in semitones with A4 at 69, and twelve steps double the frequency.
float noteFrequency(const std::string& note) {
    static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
    if (note.size() < 2 || note[0] < 'A' || note[0] > 'G') return 0;
    int semitone = kSemitones[note[0] - 'A'];
    std::size_t at = 1;
    if (note[at] == '#' || note[at] == 'b') {
        // The result may leave the octave: "Cb4" gives -1 and so ends up as number 59, the same as
        // "B3".
        semitone += note[at] == '#' ? 1 : -1;
        ++at;
    }
    // The length is tested first, so for "C#" the missing octave digit is never read.
    if (at + 1 != note.size() || note[at] < '0' || note[at] > '8') return 0;
    // "A4" gives 12 * 5 + 9 = 69, exactly 440 Hz; "C5" gives 12 * 6 + 0 = 72, three semitones
    // higher, about 523 Hz.
    const int midi = 12 * (note[at] - '0' + 1) + semitone;
    return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f);
}

SoundDefinition parseSoundDefinition(const std::string& jsonText, const std::string& file, const std::string& name) {
    return DefinitionParser(file).parse(parseJsonText(jsonText, file), name);
}

SoundDefinition readSoundDefinition(const std::filesystem::path& file, const std::string& name) {
    std::ifstream in(file);
    if (!in) throw ContentError(ContentErrorKind::MissingSound, file.string(), "", "no sound definition named \"" + name + "\"");
    std::stringstream text;
    text << in.rdbuf();
    return parseSoundDefinition(text.str(), file.string(), name);
}

}  // namespace engine
