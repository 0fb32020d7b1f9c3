// The mixer's half on the game's thread. Once per frame it moves every
// playing source on by the frame's unscaled time (so a slowed or stopped
// game clock does not bend the music), and, when the world's audio output
// wants samples, tells the real-time mixer (which the output's device
// pulls from on its own thread) what changed: a source started, paused,
// resumed or stopped (told at once, as it happens), a new volume or pan. A headless world makes no
// samples, but its sources keep exactly the same time. While an advert
// covers the game no frame runs and the whole mix holds.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/internal/clip_baker.h"
#include "engine/audio/internal/clip_library.h"
#include "engine/audio/internal/realtime_mixer.h"
#include "engine/world/engine_system.h"

namespace engine {

class Mixer : public EngineSystem {
public:
    explicit Mixer(std::filesystem::path soundsDir);

    void advanceUnscaled(World& world, float unscaledSeconds) override;
    void afterFrame(World& world, float seconds) override;
    // Starts making the loaded scene's clips in the background, so the
    // first frame does not wait for a minute of music.
    void afterSceneLoad(World& world) override;

    ClipLibrary& clips() { return clips_; }
    // Sources take part from their creation until they are destroyed.
    void attach(AudioSource& source);
    void detach(AudioSource& source);
    const std::vector<AudioSource*>& sources() const { return sources_; }
    // A source was started, paused, resumed or stopped: the real-time half
    // hears of it at once, not at the end of the frame, so the sound is out
    // with the next buffer the device asks for.
    void sourceChanged(const AudioSource& source);

    // The real-time half, once an output wants samples (nullptr headless).
    RealtimeMixer* stream() const { return stream_.get(); }
    // Waits until every clip asked for so far is made (tests, benchmarks).
    void finishSynthesis() { baker_.finish(); }
    // The serial of the last play sent to the real-time half.
    std::uint32_t lastPlaySerial() const { return serial_; }

private:
    static constexpr std::uint16_t kNoVoice = 0xFFFF;
    enum class State : std::uint8_t { Idle, Playing, Paused };
    // What the real-time half was last told about one source's voice.
    struct Told {
        std::uint16_t voice = kNoVoice;
        State state = State::Idle;
        std::uint32_t plays = 0;
        bool started = true;  // false: a play waits for its clip
        float gain = 1, pan = 0;
        bool loop = false;
    };

    static bool isAudible(const AudioSource& source);
    static State stateOf(const AudioSource& source);
    void connect(World& world);
    // Every attached source's clip, to be made in the background.
    void requestClips();
    void tell(const AudioSource& source, Told& told);
    void startPlay(const AudioSource& source, Told& told, State now);
    bool send(VoiceCommand::Kind kind, const Told& told, const AudioSource& source);
    void sendStops();

    ClipLibrary clips_;
    ClipBaker baker_;
    std::vector<AudioSource*> sources_;  // attached on creation, detached by their onDestroy
    std::vector<Told> told_;             // one for each source, in the same order
    std::vector<std::uint16_t> freeVoices_;
    std::vector<std::uint16_t> stopping_;  // voices of destroyed sources, still to be stopped
    std::shared_ptr<RealtimeMixer> stream_;
    const AudioOutput* connectedTo_ = nullptr;
    bool holding_ = false;
    bool voicesRanOut_ = false;
    int framesSinceLoad_ = 0;
    std::uint32_t serial_ = 0;
};

}  // namespace engine
