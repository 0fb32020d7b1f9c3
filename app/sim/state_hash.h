// Hashes that tell whether a replay matches its recording: the world's
// state (scene, save entries, every object's name, shown flag and pose) and
// the content the game read (every file of the content folder).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/world/world.h"

namespace sim {

std::uint64_t worldStateHash(engine::World& world);
// Every file under the folder, by path relative to it and bytes, in path order.
std::uint64_t contentHash(const std::filesystem::path& contentDir);
// Sixteen hex digits.
std::string hashText(std::uint64_t hash);

}  // namespace sim
