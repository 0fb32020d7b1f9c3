// The sound switch: the save key "SE", read afresh at every use so a change
// takes effect at once in every scene.
#pragma once

#include "engine/save/save.h"
#include "game/core/save_keys.h"

namespace game {

inline bool soundIsOff(const engine::SaveStore& store) { return store.readInt(keys::SE) != 0; }

}  // namespace game
