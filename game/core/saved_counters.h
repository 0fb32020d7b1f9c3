// Adding to a counter kept in the save store ("Coins", "Now", "Mission"):
// read, add, write back at once. The sum stops at the ends of the 32-bit
// range instead of wrapping, so an edited or damaged save near the limit
// stays there rather than turning negative; that writes one debug line.
#pragma once

#include <cstdint>
#include <string_view>

namespace engine {
class DebugLog;
class SaveStore;
class World;
}  // namespace engine

namespace game {

std::int32_t saturatingAdd(std::int32_t value, std::int32_t amount);

void addToKey(engine::SaveStore& store, engine::DebugLog& log, std::string_view key, std::int32_t amount);
void addToKey(engine::World& world, std::string_view key, std::int32_t amount);

}  // namespace game
