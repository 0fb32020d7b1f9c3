#include "game/feedback/vibrations.h"

#include "engine/services/vibration/vibration.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"

namespace game {

namespace {

// Milliseconds on, off, on: short enough not to mask the next moment, and
// told apart by feel (a clear and a reward pulse, a hurt is one knock).
engine::VibrationPattern patternOf(Buzz moment) {
    switch (moment) {
        case Buzz::Hurt: return {"hurt", {40}};
        case Buzz::TowerDown: return {"tower", {25}};
        case Buzz::CoinReward: return {"coins", {30, 60, 30}};
        case Buzz::Clear: return {"clear", {80, 60, 140}};
        case Buzz::SwitchedOn: return {"switch-on", {30}};
    }
    return {"unknown", {}};
}

}  // namespace

bool vibrationIsOff(const engine::SaveStore& store) { return store.readInt(keys::VIB) != 0; }

void vibrate(engine::World& world, Buzz moment) {
    if (vibrationIsOff(world.store())) return;
    if (auto* vibration = world.service<engine::Vibration>()) vibration->vibrate(patternOf(moment));
}

}  // namespace game
