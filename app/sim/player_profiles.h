// The skill profiles of simulated players: how late and how unsteady their
// hand is, how well they plan rest stops, and how many failed attempts at one
// stage they take before they give the game up.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/sim/autopilot.h"

namespace sim {

struct PlayerProfile {
    std::string name;
    int share = 1;           // players of this profile among every `share` total
    Handling handling;       // its seed is the player's own
    int attemptsBeforeQuit;  // failed attempts at one stage before giving up
};

// careful, middle and weak, in that order.
const std::vector<PlayerProfile>& playerProfiles();

// The profile of simulated player `index` of a run with `seed`: drawn by the
// shares, the same for the same seed and index.
const PlayerProfile& profileOf(std::uint64_t seed, int index);

// A player's own seed, for its hand and install id.
std::uint64_t playerSeed(std::uint64_t seed, int index);

// A simulated player's folder name, "0007-middle", and the profile a folder
// name of that shape names (none for other names).
std::string playerFolderName(int index, const PlayerProfile& profile);
std::optional<std::string> profileOfFolder(std::string_view folder);

}  // namespace sim
