// Frame timing for the game loop: the real time each frame took, and a
// wait for the display's next refresh when the swap did not wait itself
// (no vsync, as under a virtual X server).
#pragma once

#include <cstdint>

namespace desktop {

class FramePacer {
public:
    explicit FramePacer(int refreshRate);

    // Seconds since the previous call (the first call gives one refresh).
    float nextFrameSeconds();
    // A frame that ticks nothing (the app paused): paced like the others,
    // and the next ticking frame counts one refresh, not the time paused.
    void pausedFrame();
    // Sleeps out what is left of this refresh interval.
    void waitForRefresh();

private:
    double now() const;

    double interval_;
    double last_ = -1;
    double frameStart_ = 0;
};

}  // namespace desktop
