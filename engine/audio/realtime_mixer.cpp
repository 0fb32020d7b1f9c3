#include "engine/audio/internal/realtime_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/internal/pan_law.h"

namespace engine {

namespace {

constexpr float kRampStep = 1.0f / RealtimeMixer::kRampFrames;

float glide(float now, float target) { return now + std::clamp(target - now, -kRampStep, kRampStep); }

}  // namespace

RealtimeMixer::RealtimeMixer(int sampleRate)
    : rate_(sampleRate), step_(static_cast<double>(Clip::kSampleRate) / sampleRate), limiter_(sampleRate) {}

bool RealtimeMixer::send(const VoiceCommand& command, const std::shared_ptr<const Clip>& clip) {
    if (!commands_.push(command)) return false;
    if (command.kind == VoiceCommand::Kind::Play && command.clip) {
        Held& held = held_[command.clip];
        if (!held.clip) held.clip = clip;
        ++held.uses;
    }
    return true;
}

void RealtimeMixer::collect() {
    const Clip* clip = nullptr;
    while (returns_.pop(clip)) {
        const auto it = held_.find(clip);
        if (it != held_.end() && --it->second.uses <= 0) held_.erase(it);
    }
}

RealtimeMixer::StartMark RealtimeMixer::lastStart() const {
    const std::uint32_t serial = startSerial_.load(std::memory_order_acquire);
    return {serial, startFrame_.load(std::memory_order_acquire)};
}

void RealtimeMixer::render(std::span<float> stereo) noexcept {
    const std::size_t frames = stereo.size() / 2;
    VoiceCommand command;
    while (commands_.pop(command)) apply(command);
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    const float masterTarget = holding_ ? 0.0f : 1.0f;
    // While held and faded out, no voice moves on.
    if (!(holding_ && master_ == 0.0f)) {
        for (Voice& voice : voices_)
            if (voice.sounding) mixVoice(voice, stereo.data(), frames);
        for (Voice& tail : tails_)
            if (tail.sounding) mixVoice(tail, stereo.data(), frames);
        for (std::size_t f = 0; f < frames; ++f) {
            master_ = glide(master_, masterTarget);
            stereo[2 * f] *= master_;
            stereo[2 * f + 1] *= master_;
        }
    }
    limiter_.process(stereo.data(), frames);
    frames_.fetch_add(static_cast<std::int64_t>(frames), std::memory_order_acq_rel);
}

void RealtimeMixer::apply(const VoiceCommand& command) noexcept {
    using Kind = VoiceCommand::Kind;
    if (command.kind == Kind::Hold || command.kind == Kind::Release) {
        holding_ = command.kind == Kind::Hold;
        return;
    }
    if (command.voice >= kVoices) return;
    Voice& voice = voices_[command.voice];
    switch (command.kind) {
        case Kind::Play:
            if (voice.sounding) restart(voice, command);
            else start(voice, command, framesRendered());
            break;
        case Kind::Pause:
        case Kind::Stop:
            if (voice.ending == Ending::Restart) {
                if (voice.next.clip) returns_.push(voice.next.clip);
                voice.next = {};
            }
            if (!voice.sounding) {
                if (command.kind == Kind::Stop) letGo(voice);
                break;
            }
            voice.ending = command.kind == Kind::Stop ? Ending::Stop : Ending::Pause;
            voice.targetLeft = voice.targetRight = 0;
            break;
        case Kind::Resume:
            if (!voice.clip) break;
            voice.sounding = true;
            if (voice.ending != Ending::Restart) voice.ending = Ending::None;
            aim(voice);
            break;
        case Kind::Set:
            voice.gain = command.gain;
            voice.pan = command.pan;
            voice.loop = command.loop;
            if (voice.ending == Ending::None) aim(voice);
            break;
        case Kind::Hold:
        case Kind::Release: break;
    }
}

// What sounds fades out so the cut never clicks: in a tail of its own while
// the new play starts at once, or, with every tail busy, before it.
void RealtimeMixer::restart(Voice& voice, const VoiceCommand& play) noexcept {
    if (voice.ending == Ending::Restart && voice.next.clip) returns_.push(voice.next.clip);
    voice.next = {};
    const auto tail = std::find_if(tails_.begin(), tails_.end(), [](const Voice& t) { return !t.sounding; });
    if (tail == tails_.end()) {
        voice.next = play;
        voice.ending = Ending::Restart;
        voice.targetLeft = voice.targetRight = 0;
        return;
    }
    *tail = voice;  // the tail holds the clip from here on
    tail->ending = Ending::Stop;
    tail->targetLeft = tail->targetRight = 0;
    voice.clip = nullptr;
    voice.sounding = false;
    start(voice, play, framesRendered());
}

void RealtimeMixer::start(Voice& voice, const VoiceCommand& play, std::int64_t frame) noexcept {
    letGo(voice);
    if (!play.clip || play.clip->frames() == 0) {
        if (play.clip) returns_.push(play.clip);
        return;
    }
    voice.clip = play.clip;
    voice.samples = play.clip->readySamples();
    voice.frames = play.clip->frames();
    voice.loopStart = std::min(play.clip->loopStartFrame(), voice.frames - 1);
    voice.at = std::max(0.0, play.fromSeconds) * Clip::kSampleRate;
    voice.loop = play.loop;
    voice.gain = play.gain;
    voice.pan = play.pan;
    voice.sounding = true;
    voice.ending = Ending::None;
    // From silence when it starts part way in; a clip's own start is silent already.
    const PanGains gains = panGains(play.pan);
    voice.left = voice.at > 0 ? 0.0f : play.gain * gains.left;
    voice.right = voice.at > 0 ? 0.0f : play.gain * gains.right;
    aim(voice);
    startFrame_.store(frame, std::memory_order_release);
    startSerial_.store(play.serial, std::memory_order_release);
}

void RealtimeMixer::letGo(Voice& voice) noexcept {
    if (voice.clip) returns_.push(voice.clip);
    voice.clip = nullptr;
    voice.samples = nullptr;
    voice.sounding = false;
    voice.ending = Ending::None;
    voice.left = voice.right = voice.targetLeft = voice.targetRight = 0;
}

void RealtimeMixer::aim(Voice& voice) noexcept {
    const PanGains gains = panGains(voice.pan);
    const float gain = std::clamp(voice.gain, 0.0f, 1.0f);
    voice.targetLeft = gain * gains.left;
    voice.targetRight = gain * gains.right;
}

// Reads the clip at the output's rate, with a straight line between
// neighbouring samples; a loop wraps to its loop start.
void RealtimeMixer::mixVoice(Voice& voice, float* out, std::size_t frames) noexcept {
    for (std::size_t f = 0; f < frames && voice.sounding; ++f) {
        if (voice.at >= static_cast<double>(voice.frames)) {
            if (!voice.loop) {
                letGo(voice);
                break;
            }
            const double span = static_cast<double>(voice.frames - voice.loopStart);
            voice.at = static_cast<double>(voice.loopStart) + std::fmod(voice.at - static_cast<double>(voice.frames), span);
        }
        const auto i = static_cast<std::size_t>(voice.at);
        const std::size_t j = i + 1 < voice.frames ? i + 1 : (voice.loop ? voice.loopStart : i);
        const auto share = static_cast<float>(voice.at - static_cast<double>(i));
        const float sample = voice.samples[i] + (voice.samples[j] - voice.samples[i]) * share;
        voice.left = glide(voice.left, voice.targetLeft);
        voice.right = glide(voice.right, voice.targetRight);
        out[2 * f] += sample * voice.left;
        out[2 * f + 1] += sample * voice.right;
        voice.at += step_;
        if (voice.ending != Ending::None && voice.left == 0.0f && voice.right == 0.0f)
            finishEnding(voice, framesRendered() + static_cast<std::int64_t>(f) + 1);
    }
}

void RealtimeMixer::finishEnding(Voice& voice, std::int64_t frame) noexcept {
    switch (voice.ending) {
        case Ending::Stop: letGo(voice); break;
        case Ending::Pause:
            voice.sounding = false;
            voice.ending = Ending::None;
            break;
        case Ending::Restart: {
            const VoiceCommand next = voice.next;
            voice.next = {};
            start(voice, next, frame);
            break;
        }
        case Ending::None: break;
    }
}

}  // namespace engine
