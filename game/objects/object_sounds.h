// The sounds stage objects ask the sound manager "BGMManager" for. It is
// found anew at every use; when the scene has none, the request is written
// to the debug log with the asking class instead.
#pragma once

#include <string_view>

#include "engine/world/world.h"

namespace game {

void playSwitchSound(engine::World& world, std::string_view className);
void playHitWallSound(engine::World& world, std::string_view className);

}  // namespace game
