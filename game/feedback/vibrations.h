// The game's short vibrations: the wolf hurt, a tower down, coins paid by a
// reward (the coin offer's advert, the daily reward, the tripled coins of a
// clear) and a clear (a stage's goal, a catch in the hunt). Each is felt only
// while the vibration switch (save key "VIB") reads on; the sound switch
// has no say in it.
#pragma once

#include "engine/save/save.h"

namespace engine {
class World;
}

namespace game {

enum class Buzz { Hurt, TowerDown, CoinReward, Clear, SwitchedOn };

bool vibrationIsOff(const engine::SaveStore& store);

// Asks the world's vibration service for the moment's pattern, unless the
// switch is off or the world has no vibration service (a bare test world).
void vibrate(engine::World& world, Buzz moment);

}  // namespace game
