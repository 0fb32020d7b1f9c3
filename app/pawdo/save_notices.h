// The save store's messages in the desktop game: every one goes to stderr,
// and one the player should know about (a save set aside, progress that
// cannot be saved) shows on screen for a few seconds. Attached to each world
// the game builds; it hears the messages written while the world was built.
#pragma once

#include <chrono>
#include <string>

#include "engine/save/save.h"

namespace desktop {

class SaveNotices {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr Clock::duration kShownFor = std::chrono::seconds(8);

    // `toStderr` false when another part already prints the lines (pawdo-sim's session).
    explicit SaveNotices(bool toStderr) : toStderr_(toStderr) {}

    // Listens to `store` from now on (and hears what it said already).
    void attach(engine::SaveStore& store);
    // The notice to draw at `now` in `language`, or "" when none. A notice
    // counts its time from the first frame that shows it; a later notice
    // takes its place.
    const std::string& shown(Clock::time_point now, engine::Language language);
    // A message from elsewhere than the store (the browser's lasting
    // storage), told as the store's own are.
    void hear(const engine::SaveMessage& message);
    // The notice waiting or on screen (English), "" when none (the browser test reads it).
    const std::string& current() const { return notice_.notice; }

private:

    bool toStderr_;
    engine::SaveMessage notice_{""};
    bool started_ = false;
    Clock::time_point endsAt_{};
    engine::Subscription listening_;  // last: it writes into the members above
};

}  // namespace desktop
