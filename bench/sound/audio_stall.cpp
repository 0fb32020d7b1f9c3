// The sound against a stalling game: a stage played by the autopilot in
// real time (0.02 s ticks) while a stand-in sound device on its own thread
// pulls 1024-frame buffers at 44.1 kHz, the size the desktop device asks
// for. Every so often the game's thread stalls for 100, 200 or 500 ms, as a
// slow frame on a phone would. Prints one JSON line per figure:
//   - underrun buffers per stall length, from each stall's start to 200 ms
//     after it: buffers the device got late (the callback ran past the
//     buffer's deadline) or silent while the stage music plays,
//   - pops on resume: the largest sample-to-sample jump in the 100 ms after
//     each stall, against the stage music's own largest jump as played and
//     the largest of the whole mix away from the stalls (the effects'
//     onsets are sharper than the music: a resume may be as sharp as they),
//   - latency from a sound asked for on a tick to its first sample out of
//     the callback (by the device's clock, and by the wall clock, which adds
//     this thread's own late wake-ups), and out of the device a buffer
//     later, in buffers,
//   - the callback's time per buffer (median, 99th percentile, worst)
//     against the buffer's length.
//   pawdo_audio_stall [--stalls N] [--seed S] [--stage N] [--music-only]
// --music-only silences every effect (the coin asked for still counts for
// the latency), so a resume is held to the music's own largest jump.
// Exits 1 when a stall under 200 ms caused an underrun or a resume popped.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/sim/autopilot.h"
#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/internal/clip.h"
#include "engine/audio/internal/mixer.h"
#include "engine/audio/internal/realtime_mixer.h"
#include "engine/save/save.h"
#include "engine/world/engine_system.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/source_roles.h"
#include "game/core/save_keys.h"
#include "game/core/scene_names.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int kRate = 44100;
constexpr int kBuffer = 1024;
constexpr double kBufferSeconds = static_cast<double>(kBuffer) / kRate;
constexpr double kTick = engine::Time::kPhysicsStep;
constexpr double kResumeWindow = 0.1;

// One buffer as the device got it.
struct Pulled {
    Clock::time_point due;  // when the device's clock asked for it
    Clock::time_point at;   // when the thread got to it
    double renderSeconds = 0;
    bool late = false;
    std::uint32_t startSerial = 0;
    std::int64_t startFrame = 0;
};

// The stand-in device: a thread that pulls a buffer each buffer's length,
// keeping what it heard and when.
class DeviceThread final : public engine::AudioOutput {
public:
    explicit DeviceThread(double seconds)
        : heard_(2 * static_cast<std::size_t>(seconds * kRate + 4 * kBuffer)),
          pulled_(static_cast<std::size_t>(seconds / kBufferSeconds) + 4) {}
    ~DeviceThread() override { stop(); }

    bool wantsSamples() const override { return true; }
    int sampleRate() const override { return kRate; }
    void connect(std::shared_ptr<engine::AudioStream> stream) override {
        kept_ = stream;
        mixer_.store(dynamic_cast<engine::RealtimeMixer*>(stream.get()), std::memory_order_release);
        if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    }
    void stop() {
        quit_.store(true);
        if (thread_.joinable()) thread_.join();
    }
    const std::vector<float>& heard() const { return heard_; }
    std::vector<Pulled> pulled() const { return {pulled_.begin(), pulled_.begin() + static_cast<std::ptrdiff_t>(count_.load())}; }

private:
    void run() {
        const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(kBufferSeconds));
        Clock::time_point due = Clock::now();
        std::uint32_t lastSerial = 0;
        for (std::size_t n = 0; n < pulled_.size() && !quit_.load(); ++n) {
            std::this_thread::sleep_until(due);
            engine::RealtimeMixer* mixer = mixer_.load(std::memory_order_acquire);
            Pulled& p = pulled_[n];
            p.due = due;
            p.at = Clock::now();
            mixer->render(std::span<float>(heard_).subspan(2 * n * kBuffer, 2 * kBuffer));
            const Clock::time_point done = Clock::now();
            p.renderSeconds = Seconds(done - p.at).count();
            // The device plays this buffer from when the one before it ends.
            p.late = done > due + period;
            const engine::RealtimeMixer::StartMark mark = mixer->lastStart();
            if (mark.serial != lastSerial) {
                p.startSerial = lastSerial = mark.serial;
                p.startFrame = mark.frame;
            }
            count_.store(n + 1);
            due += period;
        }
    }

    std::vector<float> heard_;
    std::vector<Pulled> pulled_;
    std::atomic<std::size_t> count_{0};
    std::shared_ptr<engine::AudioStream> kept_;
    std::atomic<engine::RealtimeMixer*> mixer_{nullptr};
    std::atomic<bool> quit_{false};
    std::thread thread_;
};

struct Stall {
    Clock::time_point from, to;
    int ms = 0;
    bool musicPlays = false;  // the stage music played past its intro as the stall began (the game holds still through it)
};

struct Request {
    Clock::time_point at;
    std::uint32_t serial = 0;
};

// Runs the world in real time: each tick waits for its moment, a few stall
// for a while, and once a second a coin sound is asked for on the tick.
class RealTimePacer final : public engine::EngineSystem {
public:
    RealTimePacer(engine::Mixer& mixer, std::vector<int> stallsMs, std::uint32_t seed)
        : mixer_(mixer), plan_(std::move(stallsMs)), random_(seed) {
        nextStallTick_ = 50 + static_cast<int>(random_() % 50);
    }

    void advanceUnscaled(engine::World& world, float) override {
        ++tick_;
        if (tick_ % 50 == 25) {
            if (game::BGMManager* sound = game::findBGMManager(world)) {
                requested_ = true;
                requestAt_ = Clock::now();
                sound->GetCoin();
            }
        }
    }

    void afterFrame(engine::World& world, float) override {
        if (requested_) {
            requests_.push_back({requestAt_, mixer_.lastPlaySerial()});
            requested_ = false;
        }
        due_ += std::chrono::duration_cast<Clock::duration>(Seconds(kTick));
        if (tick_ == nextStallTick_ && stalled_ < plan_.size()) {
            const int ms = plan_[stalled_++];
            const game::BGMManager* sound = game::findBGMManager(world);
            const auto music = static_cast<std::size_t>(game::sources::StageMusic);
            // Past its intro, whose first bars are a kick alone with silence between.
            const engine::AudioSource* source = sound && music < sound->sources.size() ? sound->sources[music].get() : nullptr;
            const bool plays = source && source->isPlaying() && source->clipData() &&
                               source->position() > source->clipData()->loopStartSeconds();
            const Clock::time_point from = Clock::now();
            std::this_thread::sleep_for(std::chrono::milliseconds(ms));
            stalls_.push_back({from, Clock::now(), ms, plays});
            due_ = Clock::now();  // a late game goes on from now, as the frame pacer does
            nextStallTick_ = tick_ + 40 + static_cast<int>(random_() % 60);
        }
        std::this_thread::sleep_until(due_);
    }

    void begin() { due_ = Clock::now(); }
    bool done() const { return stalled_ >= plan_.size() && tick_ > nextStallTick_; }
    const std::vector<Stall>& stalls() const { return stalls_; }
    const std::vector<Request>& requests() const { return requests_; }

private:
    engine::Mixer& mixer_;
    std::vector<int> plan_;
    std::mt19937 random_;
    std::size_t stalled_ = 0;
    int tick_ = 0;
    int nextStallTick_ = 0;
    Clock::time_point due_;
    std::vector<Stall> stalls_;
    bool requested_ = false;
    Clock::time_point requestAt_;
    std::vector<Request> requests_;
};

double percentile(std::vector<double> values, double share) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1) + 0.5)];
}

void emit(const nlohmann::ordered_json& line) { std::printf("%s\n", line.dump().c_str()); }

// The largest step between neighbouring samples of the stage music as the
// game plays it (its source's volume, centred).
double musicLargestJump(engine::World& world) {
    const auto sources = world.find("BGMManager")->getComponents<engine::AudioSource>();
    const engine::AudioSource& music = *sources.at(game::sources::StageMusic);
    const std::vector<float>& samples = music.clipData()->samples();
    double largest = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largest = std::max(largest, std::abs(static_cast<double>(samples[i]) - samples[i - 1]));
    return largest * music.volume;
}

std::size_t bufferAt(const std::vector<Pulled>& pulled, Clock::time_point t) {
    const auto it = std::lower_bound(pulled.begin(), pulled.end(), t, [](const Pulled& p, Clock::time_point at) { return p.at < at; });
    return static_cast<std::size_t>(it - pulled.begin());
}

double rmsOf(const std::vector<float>& heard, std::size_t buffer) {
    double sum = 0;
    for (std::size_t i = 2 * buffer * kBuffer; i < 2 * (buffer + 1) * kBuffer; ++i) sum += static_cast<double>(heard[i]) * heard[i];
    return std::sqrt(sum / (2 * kBuffer));
}

}  // namespace

int main(int argc, char** argv) {
    int perLength = 5, stage = 5;
    std::uint32_t seed = 29;
    bool musicOnly = false;
    for (int i = 1; i < argc; i += 2) {
        const std::string a = argv[i];
        if (a == "--music-only") {
            musicOnly = true;
            --i;
        } else if (i + 1 >= argc) {
            std::fprintf(stderr, "usage: pawdo_audio_stall [--stalls N] [--seed S] [--stage N] [--music-only]\n");
            return 2;
        } else if (a == "--stalls") perLength = std::atoi(argv[i + 1]);
        else if (a == "--seed") seed = static_cast<std::uint32_t>(std::atoll(argv[i + 1]));
        else if (a == "--stage") stage = std::atoi(argv[i + 1]);
        else {
            std::fprintf(stderr, "usage: pawdo_audio_stall [--stalls N] [--seed S] [--stage N] [--music-only]\n");
            return 2;
        }
    }
    std::vector<int> plan;
    for (int k = 0; k < perLength; ++k)
        for (int ms : {100, 200, 500}) plan.push_back(ms);
    std::shuffle(plan.begin(), plan.end(), std::mt19937(seed));

    testing_support::TempDir dir;
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dir.path(), 1, engine::Language::English});
    const double runSeconds = 4.0 + static_cast<double>(plan.size()) * 2.6;
    auto& device = world->addService<engine::AudioOutput>(std::make_unique<DeviceThread>(runSeconds + 30));
    engine::Mixer& mixer = *world->coreSystems().audio;
    auto& pacer = world->addSystem(std::make_unique<RealTimePacer>(mixer, plan, seed));
    // A player's way in: the home screen first, then the stage.
    world->loadScene(game::scenes::First);
    world->runSceneStarts();
    world->tick(kTick);
    world->store().writeInt(std::string(game::keys::Now), stage);
    world->store().writeInt("PorM", 0);
    world->loadScene(game::scenes::SampleScene);
    world->runSceneStarts();
    engine::finishClipSynthesis(*world);
    const double musicJump = musicLargestJump(*world);
    if (musicOnly) {
        // The sound manager's object stays from scene to scene, and so do these volumes.
        const auto sources = world->find("BGMManager")->getComponents<engine::AudioSource>();
        for (std::size_t i = 0; i < sources.size(); ++i)
            if (i != static_cast<std::size_t>(game::sources::StageMusic)) sources[i]->volume = 0;
    }

    pacer.begin();
    int attempts = 0;
    while (!pacer.done() && attempts < 50) {
        ++attempts;
        sim::Autopilot autopilot(*world, [](const sim::AutopilotNote&) {});
        const sim::AutopilotResult result = autopilot.run(static_cast<std::int64_t>(runSeconds / kTick));
        std::fprintf(stderr, "pawdo_audio_stall: attempt %d, %s after %lld steps\n", attempts, result.result.c_str(),
                     static_cast<long long>(result.steps));
        if (pacer.done()) break;
        world->loadScene(game::scenes::SampleScene);  // the stage again, as a player retrying
        world->runSceneStarts();
    }
    device.stop();
    const std::vector<Pulled> pulled = device.pulled();
    const std::vector<float>& heard = device.heard();

    // Buffers from when the stage music began; while it plays past its
    // intro (it never rests there) a silent buffer is a gap.
    std::size_t musicFrom = 0;
    while (musicFrom < pulled.size() && rmsOf(heard, musicFrom) < 1e-3) ++musicFrom;
    // The sharpest step of the sound away from every stall: the effects'
    // onsets are sharper than the music's, so a resume is held to this.
    std::vector<bool> nearStall(pulled.size(), false);
    for (const Stall& s : pacer.stalls())
        for (std::size_t b = bufferAt(pulled, s.from); b < std::min(pulled.size(), bufferAt(pulled, s.to) + 8); ++b) nearStall[b] = true;
    double elsewhereJump = 0;
    for (std::size_t b = musicFrom; b < pulled.size(); ++b) {
        if (nearStall[b]) continue;
        for (std::size_t i = std::max<std::size_t>(2, 2 * b * kBuffer); i < 2 * (b + 1) * kBuffer; ++i)
            elsewhereJump = std::max(elsewhereJump, std::abs(static_cast<double>(heard[i]) - heard[i - 2]));
    }
    bool failed = false;
    std::map<int, std::vector<const Stall*>> byLength;
    for (const Stall& s : pacer.stalls()) byLength[s.ms].push_back(&s);
    for (const auto& [ms, stalls] : byLength) {
        std::size_t underruns = 0, late = 0, silent = 0, buffers = 0;
        double worstJump = 0;
        for (const Stall* s : stalls) {
            const std::size_t resume = bufferAt(pulled, s->to);
            const std::size_t last = std::min(pulled.size(), bufferAt(pulled, s->to + std::chrono::milliseconds(200)));
            for (std::size_t b = bufferAt(pulled, s->from); b < last; ++b, ++buffers) {
                const bool gap = s->musicPlays && rmsOf(heard, b) < 1e-3;
                late += pulled[b].late ? 1 : 0;
                silent += gap ? 1 : 0;
                underruns += pulled[b].late || gap ? 1 : 0;
            }
            const std::size_t from = 2 * resume * kBuffer;
            const std::size_t to = std::min(heard.size(), from + 2 * static_cast<std::size_t>(kResumeWindow * kRate));
            for (std::size_t i = from + 2; i < to; ++i) worstJump = std::max(worstJump, std::abs(static_cast<double>(heard[i]) - heard[i - 2]));
        }
        const bool ok = (ms > 200 || underruns == 0) && worstJump <= (musicOnly ? musicJump : std::max(musicJump, elsewhereJump));
        failed = failed || !ok;
        emit({{"figure", "underruns around stalls"}, {"stallMs", ms}, {"stalls", stalls.size()}, {"buffersWatched", buffers},
              {"underrunBuffers", underruns}, {"lateBuffers", late}, {"silentBuffers", silent},
              {"largestJumpAfterResume", worstJump}, {"musicLargestJump", musicJump},
              {"largestJumpAwayFromStalls", elsewhereJump}, {"ok", ok}});
    }

    // Latency: each request's first sample out of the callback, and out of the device one buffer on.
    std::map<std::uint32_t, const Pulled*> starts;
    for (const Pulled& p : pulled)
        if (p.startSerial) starts[p.startSerial] = &p;
    // By the device's clock (each buffer when it was due) and by the wall
    // clock (when the thread, not a real-time one, woke up for it).
    std::vector<double> byDevice, byWall;
    for (const Request& r : pacer.requests()) {
        const auto it = starts.find(r.serial);
        if (it == starts.end()) continue;
        const Pulled& p = *it->second;
        const auto buffer = static_cast<std::int64_t>(&p - pulled.data());
        const double inBuffer = static_cast<double>(it->second->startFrame - buffer * kBuffer) / kRate;
        byDevice.push_back(Seconds(p.due - r.at).count() + inBuffer);
        byWall.push_back(Seconds(p.at - r.at).count() + inBuffer);
    }
    const double worstDevice = percentile(byDevice, 1.0), worstWall = percentile(byWall, 1.0);
    const double outOfDevice = (worstDevice + kBufferSeconds) / kBufferSeconds;
    emit({{"figure", "latency from a tick's request to its first sample"}, {"bufferFrames", kBuffer}, {"bufferMs", kBufferSeconds * 1000},
          {"requests", byDevice.size()}, {"medianMs", percentile(byDevice, 0.5) * 1000}, {"worstMs", worstDevice * 1000},
          {"worstOutOfDeviceBuffers", outOfDevice}, {"wallClockMedianMs", percentile(byWall, 0.5) * 1000},
          {"wallClockWorstMs", worstWall * 1000}});
    failed = failed || byDevice.empty() || outOfDevice > 2.0;

    std::vector<double> renders;
    for (const Pulled& p : pulled) renders.push_back(p.renderSeconds);
    emit({{"figure", "callback time per buffer"}, {"buffers", renders.size()}, {"medianUs", percentile(renders, 0.5) * 1e6},
          {"p99Us", percentile(renders, 0.99) * 1e6}, {"worstUs", percentile(renders, 1.0) * 1e6},
          {"p99ShareOfBuffer", percentile(renders, 0.99) / kBufferSeconds}});
    return failed ? 1 : 0;
}
