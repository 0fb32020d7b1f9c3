// pawdo-sim players: many simulated players play the campaign, each in its
// own folder under `out` ("0007-middle": its number and profile) with its
// own analytics log, several at once (a process each).
#pragma once

#include <cstdint>
#include <filesystem>

namespace sim {

struct PlayersOptions {
    int count = 0;
    std::uint64_t seed = 0;
    std::filesystem::path out = "players";
    std::filesystem::path contentDir;
    int jobs = 0;    // 0: one per core
    int stages = 0;  // play only the first this many stages; 0: the whole campaign
};

// Prints how each profile fared; 0 when every player played, 1 when one
// could not (the message names it), 2 when `out` already holds something.
int runPlayers(const PlayersOptions& options);

}  // namespace sim
