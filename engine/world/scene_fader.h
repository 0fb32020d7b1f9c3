// The scene fade loader: fade to an opaque colour over N seconds of scaled
// time, load the named scene, fade back in over N seconds. A request made
// during a fade takes over from where the fade is: the last request names
// the scene that is loaded, and a scene is loaded once per fade-out.
#pragma once

#include <optional>
#include <string>

namespace engine {

class SceneFader {
public:
    enum class Phase { Idle, FadingOut, FadingIn };

    void fadeTo(std::string scene, float seconds);

    // Advances by scaled seconds; returns the scene to load when the fade-out ends.
    std::optional<std::string> advance(float seconds);
    // Called once the scene is loaded: the fade-in starts.
    void sceneLoaded();

    Phase phase() const { return phase_; }
    bool isFading() const { return phase_ != Phase::Idle; }
    // 0 clear, 1 fully covered.
    float opacity() const { return opacity_; }
    const std::string& targetScene() const { return target_; }
    float seconds() const { return seconds_; }

private:
    Phase phase_ = Phase::Idle;
    std::string target_;
    float seconds_ = 0;
    float opacity_ = 0;
    bool loadDue_ = false;
};

}  // namespace engine
