// A player controller's move input, guarded alike in every controller:
// enabling or disabling that fails (no input, or one already disposed)
// costs only the input; it writes the debug line "F" (enabling) or "FW"
// (disabling) and play goes on. Without an input the stick reads (0, 0).
#pragma once

#include "engine/device/debug_log.h"
#include "engine/math/math.h"
#include "game/input/player_controll.h"

namespace game {

void enableMoveInput(PlayerControll* input, engine::DebugLog& log);
void disableMoveInput(PlayerControll* input, engine::DebugLog& log);
// The move value polled once a physics step: stick x, stick y.
engine::Vec2 readMoveInput(PlayerControll* input);

}  // namespace game
