// The main panel of a screen ("HomePanel", "SkinsPanel") coming back after
// a panel over it closes: its animator's "isHomeOut" := false. A screen
// without that panel gets the caller's fixed debug line instead.
#pragma once

#include "engine/world/world.h"

namespace game {

void setMainPanelBack(engine::World& world, const char* panelName, const char* missingLine);

}  // namespace game
