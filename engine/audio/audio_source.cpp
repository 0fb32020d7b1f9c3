#include "engine/audio/audio_source.h"

#include <cmath>

#include "engine/audio/internal/clip.h"
#include "engine/audio/internal/mixer.h"
#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace engine {

void AudioSource::describe(ClassBuilder<AudioSource>& d) {
    d.field("clip", &AudioSource::clip)
        .field("loop", &AudioSource::loop)
        .field("volume", &AudioSource::volume)
        .field("pan", &AudioSource::pan)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .operation("play", &AudioSource::play)
        .operation("pause", &AudioSource::pause)
        .operation("unPause", &AudioSource::unPause)
        .operation("stop", &AudioSource::stop);
}

void AudioSource::play() {
    if (!isCreated() || !isEnabled() || !object().isShown()) return;
    resolveClip();
    playing_ = true;
    paused_ = false;
    position_ = 0;
    ++playCount_;
    if (mixer_) mixer_->sourceChanged(*this);
}

void AudioSource::pause() {
    if (!playing_) return;
    playing_ = false;
    paused_ = true;
    if (mixer_) mixer_->sourceChanged(*this);
}

void AudioSource::unPause() {
    if (!paused_) return;
    paused_ = false;
    playing_ = true;
    if (mixer_) mixer_->sourceChanged(*this);
}

void AudioSource::stop() {
    playing_ = false;
    paused_ = false;
    position_ = 0;
    if (mixer_) mixer_->sourceChanged(*this);
}

void AudioSource::advance(double seconds) {
    if (!playing_) return;
    position_ += seconds;
    const double end = length();
    if (position_ < end) return;
    if (!loop) {
        stop();
        return;
    }
    const double from = clip_ ? clip_->loopStartSeconds() : 0.0;
    position_ = end > from ? from + std::fmod(position_ - end, end - from) : 0.0;
}

double AudioSource::length() const { return clip_ ? clip_->seconds() : 0.0; }

void AudioSource::onCreate() {
    mixer_ = world().coreSystems().audio;
    if (mixer_) mixer_->attach(*this);
    resolveClip();  // a missing clip shows up in the log when the scene loads
}

void AudioSource::onShown() {
    if (playOnAwake) play();
}

void AudioSource::onHidden() { stop(); }

void AudioSource::onDestroy() {
    if (mixer_) mixer_->detach(*this);
    mixer_ = nullptr;
}

// The clip is looked up again when code has changed the name since.
void AudioSource::resolveClip() {
    // A changed name takes effect at the next play; until then the old clip goes on.
    if (clip_ && resolved_ == clip) return;
    resolved_ = clip;
    clip_ = mixer_ && !clip.empty() ? mixer_->clips().clip(clip, world().log()) : nullptr;
}

}  // namespace engine
