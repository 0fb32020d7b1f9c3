/*
 * Starts the hunting scene again by fading to it by name, over a quarter of a second.
 */
#include "game/hunting/h_reload.h"

#include <string>

#include "engine/world/world.h"
#include "game/core/scene_names.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void HReload::OnClickReload() { world().fadeToScene(std::string(scenes::HauntingMode2), kFadeSeconds); }

}  // namespace game
