// A playtest script played in the window: the same commands as pawdo-sim,
// every tick drawn, and at the end the last frame saved as a PNG (and,
// when asked, a JSON account of what the frame shows). Returns the
// script's exit code (pawdo-sim's), or 3 when the picture cannot be saved.
#pragma once

#include "app/pawdo/options.h"

namespace desktop {

int runScriptInWindow(const Options& options);
// A recording (pawdo --record, pawdo-sim run --record) played back in the
// window, each tick drawn; the exit code is pawdo-sim replay's.
int runReplayInWindow(const Options& options);

}  // namespace desktop
