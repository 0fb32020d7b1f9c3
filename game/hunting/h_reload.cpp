#include "game/hunting/h_reload.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/core/scene_names.h"

namespace game {

void HReload::describe(engine::ClassBuilder<HReload>& d) {
    d.operation("OnClickReload", &HReload::OnClickReload);
}

namespace {

constexpr float kFadeSeconds = 0.25f;

}  // namespace

void HReload::OnClickReload() { world().fadeToScene(std::string(scenes::HauntingMode2), kFadeSeconds); }

}  // namespace game
