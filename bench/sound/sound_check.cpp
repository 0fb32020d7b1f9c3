// Renders every sound of content/sounds the way the game plays it (its
// definition's volume times its audio source's volume on the sound
// manager) and measures what a player would hear:
//   - each effect differs from every other (spectrum, envelope and how
//     bright it is over time; nearest pair reported),
//   - each loop runs from its end into where it goes back to (its start, or
//     the end of its intro) without a click (the seam jumps no more than
//     the loop's own sharpest 0.1 % of steps), and each
//     one-shot starts and ends at silence,
//   - the music sits under the effects: its level 6 to 16 dB below the
//     effects' median loud level, and no clip clips.
//   pawdo_sound_check [--content DIR] [--wav DIR]
// --wav writes each clip as DIR/<name>.wav (16-bit mono, as played).
// Prints one line per clip and per check; exits 1 when a check fails, 2 on
// bad arguments or content.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/sound/sound_measures.h"
#include "bench/sound/wav_file.h"
#include "engine/audio/internal/clip.h"
#include "engine/audio/internal/sound_definition.h"
#include "engine/audio/internal/synthesizer.h"

namespace {

namespace fs = std::filesystem;
using soundcheck::Fingerprint;
using soundcheck::Level;

constexpr double kDistinct = 0.12;        // the least difference between two effects
constexpr double kMusicBelowLeast = 6;    // dB under the effects' median loud level
constexpr double kMusicBelowMost = 16;
constexpr double kMusicSeconds = 4;       // loops longer than this are music
constexpr double kSilentEdge = 0.01;      // the largest first or last sample of a one-shot
constexpr double kClippedShare = 0.1;     // % of an effect's samples the mixer may clip over the loops

struct Played {
    float volume = 1;
    bool loop = false;
};

struct Sound {
    std::string name;
    std::vector<float> samples;  // as played
    bool loop = false;
    std::size_t loopStart = 0;
    Level level;
    Fingerprint print;
    bool isMusic() const { return loop && static_cast<double>(samples.size()) > kMusicSeconds * engine::Clip::kSampleRate; }
};

int failures = 0;

void verdict(bool ok, const std::string& what) {
    std::printf("%s %s\n", ok ? "ok  " : "FAIL", what.c_str());
    if (!ok) ++failures;
}

// The sound manager's sources: how loud each clip plays and whether it loops.
std::map<std::string, Played> playedAs(const fs::path& content) {
    std::ifstream in(content / "templates" / "BGMManager.json");
    const nlohmann::json manager = nlohmann::json::parse(in);
    std::map<std::string, Played> played;
    for (const nlohmann::json& c : manager["object"]["components"])
        if (c["class"] == "AudioSource")
            played[c["clip"].get<std::string>()] = {c.value("volume", 1.0f), c.value("loop", false)};
    return played;
}

std::vector<Sound> render(const fs::path& content, const fs::path& wavDir) {
    const std::map<std::string, Played> played = playedAs(content);
    std::vector<fs::path> files;
    for (const fs::directory_entry& e : fs::directory_iterator(content / "sounds"))
        if (e.path().extension() == ".json") files.push_back(e.path());
    std::sort(files.begin(), files.end());
    std::vector<Sound> sounds;
    for (const fs::path& file : files) {
        Sound s;
        s.name = file.stem().string();
        const auto source = played.find(s.name);
        const Played how = source != played.end() ? source->second : Played{};
        s.loop = how.loop;
        const engine::SoundDefinition definition = engine::readSoundDefinition(file, s.name);
        s.samples = engine::synthesize(definition, engine::Clip::kSampleRate);
        s.loopStart = engine::clipLoopStart(definition, engine::Clip::kSampleRate);
        for (float& v : s.samples) v *= how.volume;
        s.level = soundcheck::measureLevel(s.samples, engine::Clip::kSampleRate);
        s.print = soundcheck::fingerprint(s.samples, engine::Clip::kSampleRate);
        if (!wavDir.empty()) soundcheck::writeWav(wavDir / (s.name + ".wav"), s.samples, engine::Clip::kSampleRate);
        sounds.push_back(std::move(s));
    }
    return sounds;
}

void printTable(const std::vector<Sound>& sounds) {
    std::printf("%-11s %-6s %7s %6s %8s %8s %9s\n", "clip", "kind", "seconds", "peak", "rms dB", "loud dB", "centroid");
    for (const Sound& s : sounds)
        std::printf("%-11s %-6s %7.2f %6.3f %8.1f %8.1f %7.0fHz\n", s.name.c_str(),
                    s.isMusic() ? "music" : (s.loop ? "loop" : "effect"),
                    static_cast<double>(s.samples.size()) / engine::Clip::kSampleRate, s.level.peak, s.level.rmsDb,
                    s.level.loudDb, s.print.centroidHz);
}

void checkDistinct(const std::vector<Sound>& sounds) {
    for (const Sound& a : sounds) {
        if (a.isMusic()) continue;
        const Sound* nearest = nullptr;
        double least = 1e9;
        for (const Sound& b : sounds) {
            if (&a == &b || b.isMusic()) continue;
            const double d = soundcheck::difference(a.print, b.print);
            if (d < least) least = d, nearest = &b;
        }
        if (!nearest) continue;
        char line[160];
        std::snprintf(line, sizeof line, "%s: nearest is %s, difference %.3f (at least %.2f)", a.name.c_str(),
                      nearest->name.c_str(), least, kDistinct);
        verdict(least >= kDistinct, line);
    }
}

void checkSeams(const std::vector<Sound>& sounds) {
    for (const Sound& s : sounds) {
        if (!s.loop) continue;
        const soundcheck::Seam seam = soundcheck::measureSeam(s.samples, s.loopStart);
        char line[200];
        std::snprintf(line, sizeof line, "%s loop seam: jump %.4f (inside up to %.4f), slope change %.4f (inside up to %.4f)",
                      s.name.c_str(), seam.jump, seam.largestInside, seam.slopeChange, seam.largestSlopeInside);
        verdict(seam.jump <= seam.largestInside && seam.slopeChange <= seam.largestSlopeInside, line);
    }
}

// Every loop playing at once (the stage's music and running sound) with
// each one-shot laid over it at 32 places: how many of the effect's
// samples the mixer would have to clip.
void checkHeadroom(const std::vector<Sound>& sounds) {
    std::vector<const Sound*> loops;
    std::size_t bedLength = 0;
    for (const Sound& s : sounds)
        if (s.loop && s.name != "MainTheme") loops.push_back(&s), bedLength = std::max(bedLength, s.samples.size());
    if (loops.empty()) return;
    std::vector<float> bed(bedLength, 0.0f);
    for (const Sound* loop : loops)
        for (std::size_t i = 0; i < bedLength; ++i) bed[i] += loop->samples[i % loop->samples.size()];
    for (const Sound& s : sounds) {
        if (s.loop) continue;
        std::size_t clipped = 0, total = 0;
        for (std::size_t k = 0; k < 32; ++k) {
            const std::size_t at = k * (bedLength / 32);
            for (std::size_t i = 0; i < s.samples.size(); ++i, ++total)
                clipped += std::abs(bed[(at + i) % bedLength] + s.samples[i]) > 1.0f ? 1 : 0;
        }
        const double share = total ? 100.0 * static_cast<double>(clipped) / static_cast<double>(total) : 0;
        char line[160];
        std::snprintf(line, sizeof line, "%s over the stage's loops: %.3f %% of its samples clip (at most %.1f %%)",
                      s.name.c_str(), share, kClippedShare);
        verdict(share <= kClippedShare, line);
    }
}

// A one-shot sound that starts or stops away from silence clicks as it does.
void checkEdges(const std::vector<Sound>& sounds) {
    for (const Sound& s : sounds) {
        if (s.loop || s.samples.empty()) continue;
        const double first = std::abs(s.samples.front()), last = std::abs(s.samples.back());
        char line[160];
        std::snprintf(line, sizeof line, "%s: starts at %.4f and ends at %.4f (at most %.2f)", s.name.c_str(), first,
                      last, kSilentEdge);
        verdict(first <= kSilentEdge && last <= kSilentEdge, line);
    }
}

void checkLevels(const std::vector<Sound>& sounds) {
    std::vector<double> effects;
    for (const Sound& s : sounds) {
        if (!s.isMusic()) effects.push_back(s.level.loudDb);
        verdict(s.level.peak <= 1.0, s.name + ": peak " + std::to_string(s.level.peak) + " within full scale");
    }
    if (effects.empty()) return;
    std::sort(effects.begin(), effects.end());
    const double median = effects[effects.size() / 2];
    for (const Sound& s : sounds) {
        if (!s.isMusic()) continue;
        const double below = median - s.level.rmsDb;
        char line[160];
        std::snprintf(line, sizeof line, "%s: %.1f dB under the effects' median loud level %.1f dB (%.0f to %.0f wanted)",
                      s.name.c_str(), below, median, kMusicBelowLeast, kMusicBelowMost);
        verdict(below >= kMusicBelowLeast && below <= kMusicBelowMost, line);
    }
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content = PAWDO_CONTENT_DIR, wavDir;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if ((arg == "--content" || arg == "--wav") && i + 1 < argc) {
            (arg == "--content" ? content : wavDir) = argv[++i];
            continue;
        }
        std::fprintf(stderr, "usage: pawdo_sound_check [--content DIR] [--wav DIR]\n");
        return 2;
    }
    try {
        if (!wavDir.empty()) fs::create_directories(wavDir);
        const std::vector<Sound> sounds = render(content, wavDir);
        printTable(sounds);
        checkDistinct(sounds);
        checkSeams(sounds);
        checkEdges(sounds);
        checkLevels(sounds);
        checkHeadroom(sounds);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pawdo_sound_check: %s\n", e.what());
        return 2;
    }
    return failures == 0 ? 0 : 1;
}
