// The app loop's pause. While the app is away (its window unfocused or
// minimised, the page hidden, the phone switched to another app) the world
// takes no ticks and the sound is off. Coming back to a play scene (a stage,
// a hunt, practice, the ball course) keeps the world still behind a
// tap-to-resume cover until the player taps, clicks or presses a key, so
// nobody loses a run to a game that started without them; elsewhere play
// goes on at once. The desktop loop, the browser frame and pawdo-sim share
// it, so a playtest meets the same pause a player does. This is the app's
// pause, not the game's: the world's focus steps are told of focus as before.
#pragma once

#include <string>
#include <string_view>

#include "engine/device/device.h"

namespace sim {

// Why the app is away; several can hold at once, and it is back when none does.
enum class AwayReason : unsigned {
    Unfocused = 1,   // the window or the page lost the keyboard focus
    Minimised = 2,   // the window is minimised or hidden
    Background = 4,  // the page is hidden, or the phone's app went to the background
};

enum class PauseState { Running, Away, TapToResume };

class AppPause {
public:
    // A reason starts or ends. `playScene` tells whether the scene shown waits
    // for a tap when the app comes back. True when the state changed.
    bool setAway(AwayReason reason, bool away, bool playScene);
    // A tap, click or key press. True when the pause takes it: behind the
    // cover it resumes play; away it does nothing. Either way it must go no
    // further (press no button, start no stick).
    bool takeTap();
    // True once after play resumed, so a loop can restart its frame clock
    // and the time away is not counted as one long frame.
    bool takeResumed();

    PauseState state() const { return state_; }
    bool ticking() const { return state_ == PauseState::Running; }
    bool coverShown() const { return state_ == PauseState::TapToResume; }
    bool soundOn() const { return ticking(); }

private:
    void enter(PauseState state);

    unsigned reasons_ = 0;
    PauseState state_ = PauseState::Running;
    bool resumed_ = false;
};

// The scenes that keep still behind the cover on return.
bool isPlayScene(std::string_view scene);
// What the cover says, in the device language.
const char* resumeText(engine::Language language);
// The cover's text while it is shown, else "" (as the renderer's pause cover takes it).
std::string coverText(const AppPause& pause, engine::Language language);
// "running", "away" or "tap-to-resume", as scripts name the states.
const char* pauseStateName(PauseState state);

}  // namespace sim
