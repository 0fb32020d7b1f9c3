// An audio source: an engine part that plays one clip. Play starts from the
// beginning, also when already playing; pause holds the position; unPause
// continues a paused source and leaves any other alone; stop ends and
// rewinds. The mixer moves playing sources on each frame: a looping source
// wraps, a one-shot stops at its end. A hidden source is silent: hiding its
// object stops it, and it cannot be started until shown again.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/component.h"

namespace engine {

class Clip;
class Mixer;

class AudioSource : public Component {
public:
    // Set where the scene is built.
    std::string clip;  // name of a sound definition; empty plays silence
    bool loop = false;
    float volume = 1;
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
};

}  // namespace engine
