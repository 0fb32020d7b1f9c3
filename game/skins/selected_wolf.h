// The selected wolf as the wolf screen reads it: the save key "Skin". An
// edited or damaged save may hold a number outside 0 to 8; it is read as
// the nearest wolf, with one debug line, so no per-wolf key such as
// "Speed-1" is ever read or written for it.
#pragma once

#include <cstdint>

namespace engine {
class World;
}

namespace game {

std::int32_t readSelectedWolf(engine::World& world);

}  // namespace game
