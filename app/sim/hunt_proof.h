// The proof that every prey group can be caught: each hunting stage of the
// hunting scene is hunted by the autopilot as the first wolf at level 1
// (the weakest), from a fresh store, and the outcome is gathered for a table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sim {

struct HuntProof {
    std::int32_t group = 0;
    std::string result;  // "clear", "fail", "timeout", or the error that stopped the autopilot
    std::int64_t steps = 0;
    std::int32_t stamina = 0;
    std::int32_t prey = 0;

    bool caught() const { return result == "clear"; }
};

// Hunts group `group` once, on a data directory of its own.
HuntProof proveHunt(const std::filesystem::path& contentDir, std::int32_t group);

// A Markdown table, one row a prey group.
std::string huntTable(const std::vector<HuntProof>& proofs);

// Hunts every prey group of "HauntingMode2" (none when the content has no
// such scene), prints the table on stdout and each group not caught on
// stderr; 0 when every group is caught.
int proveHunts(const std::filesystem::path& contentDir);

}  // namespace sim
