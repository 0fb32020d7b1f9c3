// Opens a stage directly, as a designer previewing it: the home screen's
// first-run set-up, then a normal run of stage N with its first-play
// tutorial already seen. On a fresh store that plays wolf 0 at level 1.
#pragma once

#include <cstdint>

#include "engine/world/world.h"

namespace sim {

void startStageDirectly(engine::World& world, std::int32_t stage);

}  // namespace sim
