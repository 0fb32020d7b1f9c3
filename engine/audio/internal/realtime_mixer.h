// The mixer's real-time half: the sound device's thread calls render() for
// each buffer it plays, and the game's thread steers the voices with
// commands through a lock-free queue. render() never allocates, locks,
// waits or frees: every voice is made up front, a clip arrives as a pointer
// its sender keeps alive, and a clip a voice is done with goes back to the
// sender through a second queue, which lets it go on its own thread.
//
// The voices keep the clock of samples played: a command takes effect at
// the start of the next buffer rendered after it was sent, so a sound the
// game starts on a tick is heard within one buffer. A voice started again
// while it sounds starts at once; what it played fades out beside it.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <unordered_map>

#include "engine/audio/audio.h"
#include "engine/audio/internal/clip.h"
#include "engine/audio/internal/limiter.h"
#include "engine/audio/internal/spsc_queue.h"
#include "engine/audio/internal/voice_command.h"

namespace engine {

class RealtimeMixer final : public AudioStream {
public:
    static constexpr std::size_t kVoices = 64;
    // Sounds cut short by a new start of their voice, fading out beside it.
    static constexpr std::size_t kTails = 16;
    static constexpr std::size_t kCommands = 1024;
    // Room for every clip the voices hold and every play still in flight
    // twice over, so handing back never fails.
    static constexpr std::size_t kReturns = 4096;
    static_assert(kReturns >= 2 * kCommands + kVoices);
    // Frames over which a voice fades in, out and between volumes (about 3 ms).
    static constexpr int kRampFrames = 128;

    explicit RealtimeMixer(int sampleRate);

    int sampleRate() const override { return rate_; }
    void render(std::span<float> stereo) noexcept override;

    // The game's thread. False when the queue is full (nothing was sent;
    // try again next frame). A Play keeps `clip` alive until handed back.
    bool send(const VoiceCommand& command, const std::shared_ptr<const Clip>& clip = nullptr);
    // Lets go of the clips the voices are done with.
    void collect();

    // Frames rendered so far, and the first frame of the last started play
    // with its serial (any thread; for measures and tests).
    std::int64_t framesRendered() const { return frames_.load(std::memory_order_acquire); }
    struct StartMark {
        std::uint32_t serial = 0;
        std::int64_t frame = 0;  // the frame of its first sample
    };
    StartMark lastStart() const;
    std::size_t clipsHeld() const { return held_.size(); }
    // The device's thread only (or a test rendering on its own thread).
    float leastLimiterGain() const { return limiter_.leastGain(); }

private:
    enum class Ending : std::uint8_t { None, Stop, Pause, Restart };
    struct Voice {
        const Clip* clip = nullptr;
        const float* samples = nullptr;
        std::size_t frames = 0;
        std::size_t loopStart = 0;
        double at = 0;
        bool loop = false;
        bool sounding = false;  // false: idle or paused
        float gain = 1, pan = 0;
        float left = 0, right = 0;              // the gains now, gliding to
        float targetLeft = 0, targetRight = 0;  // these
        Ending ending = Ending::None;
        VoiceCommand next;  // Restart: the play that follows the fade
    };
    struct Held {
        std::shared_ptr<const Clip> clip;
        int uses = 0;
    };

    void apply(const VoiceCommand& command) noexcept;
    void restart(Voice& voice, const VoiceCommand& play) noexcept;
    void start(Voice& voice, const VoiceCommand& play, std::int64_t frame) noexcept;
    void letGo(Voice& voice) noexcept;
    void aim(Voice& voice) noexcept;
    void mixVoice(Voice& voice, float* out, std::size_t frames) noexcept;
    void finishEnding(Voice& voice, std::int64_t frame) noexcept;

    int rate_;
    double step_;  // clip frames per output frame
    SpscQueue<VoiceCommand, kCommands> commands_;
    SpscQueue<const Clip*, kReturns> returns_;
    std::array<Voice, kVoices> voices_{};
    std::array<Voice, kTails> tails_{};
    Limiter limiter_;
    float master_ = 1;  // gliding to 0 while held
    bool holding_ = false;
    std::atomic<std::int64_t> frames_{0};
    std::atomic<std::uint32_t> startSerial_{0};
    std::atomic<std::int64_t> startFrame_{0};
    std::unordered_map<const Clip*, Held> held_;  // the game's thread only
};

}  // namespace engine
