// One simulated player: plays the campaign from a fresh store in its own
// data folder, stage after stage, with the hand of its skill profile,
// retrying a failed stage until it clears it or has failed it as often as
// the profile bears, then gives the game up. The game writes the player's
// analytics log (with its envelope) into the folder as it plays.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "app/sim/player_profiles.h"

namespace sim {

struct PlayedCampaign {
    int stagesCleared = 0;
    int attempts = 0;
    bool gaveUp = false;
};

// `stages`: the stage numbers in the order played. The install id is made
// from `seed`, so the same seed writes the same events.
PlayedCampaign playCampaign(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
                            const PlayerProfile& profile, std::uint64_t seed, const std::vector<std::int32_t>& stages);

}  // namespace sim
