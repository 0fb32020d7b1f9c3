#include "app/pawdo/frame_pacer.h"

#include <SDL.h>

namespace desktop {

FramePacer::FramePacer(int refreshRate) : interval_(1.0 / (refreshRate > 0 ? refreshRate : 60)) {}

double FramePacer::now() const {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

float FramePacer::nextFrameSeconds() {
    const double t = now();
    const double seconds = last_ < 0 ? interval_ : t - last_;
    last_ = t;
    frameStart_ = t;
    return static_cast<float>(seconds);
}

void FramePacer::pausedFrame() {
    frameStart_ = now();
    last_ = -1;
}

void FramePacer::waitForRefresh() {
    // At 60 Hz with 5 ms used, 11.67 ms are left and the sleep is 10 ms.
    const double left = interval_ - (now() - frameStart_);
    // A millisecond short: SDL_Delay oversleeps more than it undersleeps.
    if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
}

}  // namespace desktop
