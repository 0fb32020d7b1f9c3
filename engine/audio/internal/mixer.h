// The mixer: once per frame it moves every playing source on by the frame's
// unscaled time (so a slowed or stopped game clock does not bend the music)
// and, when the world's audio output wants samples, mixes that frame's
// sound for it. A headless world makes no samples, but its sources keep
// exactly the same time. It runs after the frame steps, so a sound started
// during a frame is heard from that frame on; while an advert covers the
// game no frame runs and every source holds.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <filesystem>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/internal/clip_library.h"
#include "engine/world/engine_system.h"

namespace engine {

class Mixer : public EngineSystem {
public:
    explicit Mixer(std::filesystem::path soundsDir) : clips_(std::move(soundsDir)) {}

    void afterFrame(World& world, float seconds) override;
    // Makes the samples of the loaded scene's clips before its first frame,
    // so the first sound does not wait for synthesis.
    void afterSceneLoad(World& world) override;

    ClipLibrary& clips() { return clips_; }
    // Sources take part from their creation until they are destroyed.
    void attach(AudioSource& source);
    void detach(AudioSource& source);
    const std::vector<AudioSource*>& sources() const { return sources_; }

private:
    static bool isAudible(const AudioSource& source);
    void mix(AudioOutput& output, double seconds);
    static void addSource(const AudioSource& source, std::vector<float>& block, int outputRate);

    ClipLibrary clips_;
    std::vector<AudioSource*> sources_;  // attached on creation, detached by their onDestroy
    std::vector<float> block_;
    double owedFrames_ = 0;  // the part of a sample a frame's length left over
};

}  // namespace engine
