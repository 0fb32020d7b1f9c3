/*
 * Adds amounts to saved integers without wrapping around: the sum is held at the nearest 32-bit
 * limit, logged if it was held, and written back to the same key.
 */
#include "game/core/saved_counters.h"

#include <limits>
#include <string>

#include "engine/save/save.h"
#include "engine/world/world.h"

namespace game {

std::int32_t saturatingAdd(std::int32_t value, std::int32_t amount) {
    // Widened first, since overflow in 32 bits is undefined: 2147483600 + 100 gives 2147483700
    // here and returns 2147483647.
    const std::int64_t sum = std::int64_t{value} + amount;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

void addToKey(engine::SaveStore& store, engine::DebugLog& log, std::string_view key, std::int32_t amount) {
    const std::int32_t before = store.readInt(key);
    const std::int32_t after = saturatingAdd(before, amount);
    // Differs from the exact sum only when the result was clamped.
    if (std::int64_t{after} != std::int64_t{before} + amount) {
        log.write("Save key \"" + std::string(key) + "\" stays at " + std::to_string(after) + ": adding " +
                  std::to_string(amount) + " to " + std::to_string(before) + " would leave the integer range");
    }
    store.writeInt(key, after);
}

void addToKey(engine::World& world, std::string_view key, std::int32_t amount) {
    addToKey(world.store(), world.log(), key, amount);
}

}  // namespace game
