// An audio source: an engine part that plays one clip. Play starts from the
// beginning, also when already playing; pause holds the position; unPause
// continues a paused source and leaves any other alone; stop ends and
// rewinds. The mixer moves playing sources on each frame: a looping source
// wraps (to after the intro, for music that has one), a one-shot stops at its end. A hidden source is silent: hiding its
// object stops it, and it cannot be started until shown again.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace engine {

class Clip;
class Mixer;

class AudioSource : public Component {
public:
    static void describe(ClassBuilder<AudioSource>& d);

    // Set where the scene is built.
    std::string clip;  // name of a sound definition; empty plays silence
    bool loop = false;
    float volume = 1;
    // Where the sound stands between the speakers: -1 left, 0 centre, 1 right
    // (the game sets it from where the sound's cause is on screen).
    float pan = 0;
    bool playOnAwake = false;  // play when the object is created or shown again

    void play();
    void pause();
    void unPause();
    void stop();

    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    double position() const { return position_; }  // seconds from the clip's start
    double length() const;
    // The clip being played: shared by every source that names it.
    const Clip* clipData() const { return clip_.get(); }
    const std::shared_ptr<const Clip>& clipHandle() const { return clip_; }
    // How many times play() has started the source: tells a restart from going on.
    std::uint32_t playCount() const { return playCount_; }

    // The mixer's part: `seconds` of the frame have been heard.
    void advance(double seconds);

    void onCreate() override;
    void onShown() override;
    void onHidden() override;
    void onDestroy() override;

private:
    void resolveClip();

    Mixer* mixer_ = nullptr;  // the world's; it outlives every object
    std::shared_ptr<const Clip> clip_;
    std::string resolved_;  // the name clip_ was looked up by
    bool playing_ = false;
    bool paused_ = false;
    double position_ = 0;
    std::uint32_t playCount_ = 0;
};

}  // namespace engine
