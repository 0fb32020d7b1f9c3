// Audio: sources, synthesized clips and the mixer. This header is the
// module's set-up, the output it plays into and its content check; the
// parts are in audio_source.h (hold one across frames as a ComponentRef).
#pragma once

#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class ComponentRegistry;
class World;

// The mixer's real-time half as a sound device sees it: the device's
// thread (its callback) asks for each buffer as it needs it. render()
// never allocates, locks or waits, so it can run at the device's priority.
class AudioStream {
public:
    virtual ~AudioStream() = default;
    virtual int sampleRate() const = 0;
    // Fills interleaved stereo frames (left, right), each within [-1, 1].
    virtual void render(std::span<float> stereo) noexcept = 0;
};

// Where the mixer's sound goes: the sound device on the desktop, or
// nothing when the game runs headless. The world holds one as a service
// (installAudio adds the null output; a desktop build puts its own in).
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    // False for an output that plays nothing: the mixer then makes no
    // samples at all, while every source still keeps time.
    virtual bool wantsSamples() const = 0;
    virtual int sampleRate() const = 0;
    // From now on the device pulls its sound from `stream`, on its own
    // thread; it keeps the stream until connected to another (or nullptr).
    virtual void connect(std::shared_ptr<AudioStream> stream) = 0;
};

class NullAudioOutput final : public AudioOutput {
public:
    bool wantsSamples() const override { return false; }
    int sampleRate() const override { return 44100; }
    void connect(std::shared_ptr<AudioStream>) override {}
};

// Adds the mixer, reading clips from `<content>/sounds`, and the null
// output; a desktop build replaces the output with its sound device by
// adding its own AudioOutput service.
void installAudio(World& world);
// Returns once every clip the world has asked for is synthesized (the mixer
// makes them in the background): for tests and benchmarks that listen
// from the first frame.
void finishClipSynthesis(World& world);
// The AudioSource part: fields clip, loop, volume, pan, playOnAwake; operations
// play, pause, unPause, stop.
void registerAudioParts(ComponentRegistry& registry);

// Content check for sound: every definition in content/sounds reads
// cleanly, and every audio source in a scene or template names one that
// exists. One message per problem, with the file and the JSON path.
std::vector<std::string> validateSounds(const std::filesystem::path& contentDir, const ComponentRegistry& registry);

}  // namespace engine
