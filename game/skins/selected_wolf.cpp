/*
 * Reads the saved wolf and forces it into 0 to kWolves - 1, so -1 becomes 0 and kWolves becomes
 * kWolves - 1. The save key is not corrected, so a later read of the same bad value logs again.
 */
#include "game/skins/selected_wolf.h"

#include <algorithm>
#include <string>

#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/skins/wolf_groups.h"

namespace game {

std::int32_t readSelectedWolf(engine::World& world) {
    const std::int32_t saved = world.store().readInt(keys::Skin);
    const std::int32_t wolf = std::clamp(saved, 0, kWolves - 1);
    if (wolf != saved)
        world.log().write("SkinManager: the selected wolf (Skin) reads " + std::to_string(saved) + "; taken as wolf " +
                          std::to_string(wolf));
    return wolf;
}

}  // namespace game
