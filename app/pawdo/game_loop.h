// The game as a player plays it: a window on the home scene, the world
// ticking once per displayed frame (physics at its fixed step inside),
// input from the keyboard, game controllers, mouse and touch, sound from
// the speakers. Returns the process exit code.
#pragma once

#include "app/pawdo/options.h"

namespace desktop {

int playGame(const Options& options);

}  // namespace desktop
