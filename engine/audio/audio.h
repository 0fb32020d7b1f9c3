// Audio: sources, synthesized clips and the mixer. This header is the
// module's set-up, the output it plays into and its content check; the
// parts are in audio_source.h (hold one across frames as a ComponentRef).
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ComponentRegistry;
class World;

// Where the mixer sends its samples: the sound device on the desktop, or
// nothing when the game runs headless. The world holds one as a service
// (installAudio adds the null output; a desktop build puts its own in).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // False for an output that plays nothing: the mixer then makes no
    // samples at all, while every source still keeps time.
    virtual bool wantsSamples() const = 0;
    virtual int sampleRate() const = 0;
    // The samples of one frame: mono, each within [-1, 1], as many as the
    // frame lasted at sampleRate().
    virtual void submit(std::span<const float> samples) = 0;
};

class NullAudioOutput final : public AudioOutput {
public:
    bool wantsSamples() const override { return false; }
    int sampleRate() const override { return 44100; }
    void submit(std::span<const float>) override {}
};

// Adds the mixer, reading clips from `<content>/sounds`, and the null
// output; a desktop build replaces the output with its sound device by
// adding its own AudioOutput service.
void installAudio(World& world);
// The AudioSource part: fields clip, loop, volume, playOnAwake; operations
// play, pause, unPause, stop.
void registerAudioParts(ComponentRegistry& registry);

// Content check for sound: every definition in content/sounds reads
// cleanly, and every audio source in a scene or template names one that
// exists. One message per problem, with the file and the JSON path.
std::vector<std::string> validateSounds(const std::filesystem::path& contentDir, const ComponentRegistry& registry);

}  // namespace engine
