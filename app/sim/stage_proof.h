// The proof that every stage can be cleared: each stage template is played
// by the autopilot as the first wolf at level 1 (the weakest), from a fresh
// store, and the outcome is gathered for a table.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace sim {

struct StageProof {
    std::int32_t stage = 0;
    std::string result;  // "clear", "fail", "timeout", or the error that stopped the autopilot
    std::int64_t steps = 0;
    std::int32_t stamina = 0;
    std::int32_t coinsCollected = 0;
    std::int32_t coinsPlaced = 0;
    std::int32_t towers = 0;

    bool cleared() const { return result == "clear"; }
    // Stages are built so that even the weakest wolf reaches the goal with
    // this much stamina in hand.
    static constexpr std::int32_t kStaminaMargin = 5;
    bool keepsMargin() const { return cleared() && stamina >= kStaminaMargin; }
};

// The stage numbers that have a template "S" + n in the content's stages
// folder, in order.
std::vector<std::int32_t> stageNumbers(const std::filesystem::path& contentDir);

// Plays stage `stage` of the content once, on a data directory of its own
// that is removed afterwards.
StageProof proveStage(const std::filesystem::path& contentDir, std::int32_t stage);

// A Markdown table, one row a stage.
std::string proofTable(const std::vector<StageProof>& proofs);

// Plays every stage (or only `onlyStage` when it is 0 or more), prints the
// table on stdout and each stage that falls short on stderr; the exit code
// of validate: 0 when every stage is cleared with the margin in hand.
int proveStages(const std::filesystem::path& contentDir, std::int32_t onlyStage);

}  // namespace sim
