#include "engine/audio/internal/mixer.h"

#include <algorithm>

#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace engine {

Mixer::Mixer(std::filesystem::path soundsDir) : clips_(std::move(soundsDir)) {
    for (std::size_t v = RealtimeMixer::kVoices; v-- > 0;) freeVoices_.push_back(static_cast<std::uint16_t>(v));
}

void Mixer::attach(AudioSource& source) {
    sources_.push_back(&source);
    Told told;
    told.plays = source.playCount();
    if (!freeVoices_.empty()) {
        told.voice = freeVoices_.back();
        freeVoices_.pop_back();
    } else if (!voicesRanOut_) {
        voicesRanOut_ = true;
        source.world().log().write("audio: more than " + std::to_string(RealtimeMixer::kVoices) +
                                   " audio sources at once; the rest play silently");
    }
    told_.push_back(told);
}

void Mixer::detach(AudioSource& source) {
    const auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it == sources_.end()) return;
    const auto at = static_cast<std::size_t>(it - sources_.begin());
    const Told told = told_[at];
    sources_.erase(it);
    told_.erase(told_.begin() + static_cast<std::ptrdiff_t>(at));
    if (told.voice == kNoVoice) return;
    // The voice is free again once its stop is on its way.
    if (stream_ && told.state != State::Idle) stopping_.push_back(told.voice);
    else freeVoices_.push_back(told.voice);
}

void Mixer::sourceChanged(const AudioSource& source) {
    if (!stream_) return;
    const auto it = std::find(sources_.begin(), sources_.end(), &source);
    if (it != sources_.end()) tell(source, told_[static_cast<std::size_t>(it - sources_.begin())]);
}

bool Mixer::isAudible(const AudioSource& source) {
    return source.isEnabled() && source.object().isShown() && !source.object().isDestroyed();
}

Mixer::State Mixer::stateOf(const AudioSource& source) {
    if (source.isPlaying()) return isAudible(source) ? State::Playing : State::Paused;
    return source.isPaused() ? State::Paused : State::Idle;
}

void Mixer::advanceUnscaled(World& world, float /*unscaledSeconds*/) {
    if (!stream_) return;
    const bool covered = world.isCovered();
    if (covered == holding_) return;
    VoiceCommand hold;
    hold.kind = covered ? VoiceCommand::Kind::Hold : VoiceCommand::Kind::Release;
    if (stream_->send(hold)) holding_ = covered;
}

void Mixer::afterFrame(World& world, float /*scaledSeconds*/) {
    const double seconds = world.time().unscaledFrameSeconds;
    connect(world);
    if (stream_) {
        stream_->collect();
        sendStops();
        for (std::size_t i = 0; i < sources_.size(); ++i) tell(*sources_[i], told_[i]);
        // Without threads, clips are made between frames, never before the first is drawn.
        if (framesSinceLoad_++ > 0) baker_.pump();
    }
    for (AudioSource* source : sources_)
        if (isAudible(*source)) source->advance(seconds);
}

void Mixer::afterSceneLoad(World& world) {
    framesSinceLoad_ = 0;
    AudioOutput* output = world.service<AudioOutput>();
    if (output && output->wantsSamples()) requestClips();
}

// What plays already comes first (the main music as the game opens), then
// the rest, shortest first.
void Mixer::requestClips() {
    std::vector<std::pair<bool, std::shared_ptr<const Clip>>> wanted;
    for (const AudioSource* source : sources_)
        if (source->clipHandle()) wanted.emplace_back(!source->isPlaying(), source->clipHandle());
    std::stable_sort(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? b.first : a.second->frames() < b.second->frames();
    });
    for (auto& entry : wanted) baker_.request(entry.second);
}

// A new output that wants samples gets a real-time half of its own; every
// voice starts again from what the sources are doing.
void Mixer::connect(World& world) {
    AudioOutput* output = world.service<AudioOutput>();
    if (!output || !output->wantsSamples() || output == connectedTo_) return;
    stream_ = std::make_shared<RealtimeMixer>(output->sampleRate());
    output->connect(stream_);
    connectedTo_ = output;
    holding_ = false;
    requestClips();
    for (std::uint16_t voice : stopping_) freeVoices_.push_back(voice);
    stopping_.clear();
    for (std::size_t i = 0; i < sources_.size(); ++i) {
        told_[i].state = State::Idle;
        told_[i].started = stateOf(*sources_[i]) == State::Idle;
    }
}

void Mixer::sendStops() {
    while (!stopping_.empty()) {
        VoiceCommand stop;
        stop.kind = VoiceCommand::Kind::Stop;
        stop.voice = stopping_.back();
        if (!stream_->send(stop)) return;
        freeVoices_.push_back(stopping_.back());
        stopping_.pop_back();
    }
}

// Compares the source with what its voice was last told and sends the
// difference; a command that finds the queue full goes again next frame.
void Mixer::tell(const AudioSource& source, Told& told) {
    if (told.voice == kNoVoice) return;
    const State now = stateOf(source);
    if (now == State::Idle) {
        if (told.state == State::Idle || send(VoiceCommand::Kind::Stop, told, source)) {
            told.state = State::Idle;
            told.plays = source.playCount();
            told.started = true;
        }
        return;
    }
    if (source.playCount() != told.plays || !told.started) {
        startPlay(source, told, now);
        return;
    }
    if (now != told.state) {
        const auto kind = now == State::Paused ? VoiceCommand::Kind::Pause : VoiceCommand::Kind::Resume;
        if (send(kind, told, source)) told.state = now;
        return;
    }
    if (now == State::Playing && (told.gain != source.volume || told.pan != source.pan || told.loop != source.loop) &&
        send(VoiceCommand::Kind::Set, told, source)) {
        told.gain = source.volume;
        told.pan = source.pan;
        told.loop = source.loop;
    }
}

// A new play: sent once its clip is made, from where the source stands by
// then, so the sound stays in step with the game. Until then the voice is silent.
void Mixer::startPlay(const AudioSource& source, Told& told, State now) {
    const Clip* clip = source.clipData();
    const bool ready = now == State::Playing && clip && clip->frames() > 0 && clip->isSynthesized();
    if (!ready) {
        if (told.state != State::Idle && !send(VoiceCommand::Kind::Stop, told, source)) return;
        if (clip && !clip->isSynthesized()) baker_.request(source.clipHandle());
        told.state = State::Idle;
        told.plays = source.playCount();
        told.started = !clip || clip->frames() == 0;
        return;
    }
    ++serial_;
    if (!send(VoiceCommand::Kind::Play, told, source)) {
        --serial_;
        return;
    }
    told = {told.voice, State::Playing, source.playCount(), true, source.volume, source.pan, source.loop};
}

bool Mixer::send(VoiceCommand::Kind kind, const Told& told, const AudioSource& source) {
    VoiceCommand command;
    command.kind = kind;
    command.voice = told.voice;
    command.loop = source.loop;
    command.gain = source.volume;
    command.pan = source.pan;
    if (kind == VoiceCommand::Kind::Play) {
        command.clip = source.clipData();
        command.fromSeconds = source.position();
        command.serial = serial_;
        return stream_->send(command, source.clipHandle());
    }
    return stream_->send(command);
}

}  // namespace engine
