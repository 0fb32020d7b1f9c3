/*
 * Plays stages with the autopilot, each in a new world on a scratch data directory, and turns the
 * outcomes into a table, messages and an exit code. proveStages chooses the stage numbers,
 * proveStage plays one and proofTable formats what was gathered. An error while a stage is played
 * becomes the text of its result, so the remaining stages are still played.
 */
#include "app/sim/stage_proof.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <system_error>

#include "app/sim/autopilot.h"
#include "app/sim/scratch_dir.h"
#include "app/sim/stage_start.h"
#include "engine/content/content_error.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/core/scene_names.h"
#include "game/game_world.h"

namespace sim {

namespace {

// A stage is meant to be cleared in well under two minutes of play.
constexpr std::int64_t kMostSteps = 6000;

namespace fs = std::filesystem;

// "S12.json" is stage 12; other names are not stage templates.
bool stageOfFile(const fs::path& file, std::int32_t& stage) {
    const std::string name = file.stem().string();
    if (file.extension() != ".json" || name.size() < 2 || name[0] != 'S') return false;
    // The number must fill the rest of the name, so S12b is refused. from_chars accepts a minus
    // sign, hence the test against 0 for a name such as S-1.
    auto [end, error] = std::from_chars(name.data() + 1, name.data() + name.size(), stage);
    return error == std::errc() && end == name.data() + name.size() && stage >= 0;
}


std::int32_t countTagged(engine::World& world, const char* tag) {
    return static_cast<std::int32_t>(world.findAllWithTag(tag).size());
}

}  // namespace

std::vector<std::int32_t> stageNumbers(const fs::path& contentDir) {
    std::vector<std::int32_t> stages;
    std::error_code error;  // content without a stages folder has no stages to prove
    for (const auto& entry : fs::directory_iterator(contentDir / "stages", error)) {
        std::int32_t stage = 0;
        if (entry.is_regular_file() && stageOfFile(entry.path(), stage)) stages.push_back(stage);
    }
    // A directory is listed in no set order; sorting by number puts S2 before S10.
    std::sort(stages.begin(), stages.end());
    return stages;
}

namespace {

void playStage(engine::World& world, std::int32_t stage, StageProof& proof) {
    startStageDirectly(world, stage);
    // Counted before the autopilot takes a step, so that coins collected in play cannot lower the
    // number placed.
    proof.coinsPlaced = countTagged(world, "coin");
    proof.towers = countTagged(world, "Tower");
    Autopilot autopilot(world, nullptr);
    const AutopilotResult result = autopilot.run(kMostSteps);
    // Filled in only when the run returns. If it throws, steps, stamina and coins stay 0 while the
    // two counts above are kept.
    proof.result = result.result;
    proof.steps = result.steps;
    proof.stamina = result.stamina;
    proof.coinsCollected = result.coins;
}

}  // namespace

StageProof proveStage(const fs::path& contentDir, std::int32_t stage) {
    StageProof proof;
    proof.stage = stage;
    try {
        // Declared before the world, so the world is destroyed first and the directory is removed
        // only after it.
        const ScratchDir data("pawdo-validate");
        const std::unique_ptr<engine::World> world = game::makeGameWorld({contentDir, data.path()});
        playStage(*world, stage, proof);
    } catch (const engine::ContentError& e) {
        proof.result = e.what();
    } catch (const AutopilotError& e) {
        // The prefix tells trouble in the autopilot from broken content, whose message stands
        // alone.
        proof.result = std::string("autopilot: ") + e.what();
    } catch (const std::exception& e) {  // the store or the platform failed: the stage stays unproven
        proof.result = e.what();
    }
    return proof;
}

// A stage 3 cleared in 1500 steps gives "| S3 | 1500 | 12 | 4 of 6 | 2 |" with 12 stamina left, 4
// of 6 coins and 2 towers. One not cleared shows its result in place of the steps.
std::string proofTable(const std::vector<StageProof>& proofs) {
    std::string table =
        "| stage | steps to clear | stamina left | coins | towers |\n"
        "|---|---|---|---|---|\n";
    for (const StageProof& p : proofs) {
        const std::string steps = p.cleared() ? std::to_string(p.steps) : "not cleared (" + p.result + ")";
        table += "| S" + std::to_string(p.stage) + " | " + steps + " | " + std::to_string(p.stamina) + " | " +
                 std::to_string(p.coinsCollected) + " of " + std::to_string(p.coinsPlaced) + " | " +
                 std::to_string(p.towers) + " |\n";
    }
    return table;
}

// Every stage cleared by the autopilot as the weakest wolf with the
// stamina margin in hand, or the content fails.
int proveStages(const fs::path& contentDir, std::int32_t onlyStage) {
    std::vector<std::int32_t> stages = stageNumbers(contentDir);
    // A negative number means every stage; 0 is a stage like any other. A number without a
    // template fails here, before anything is played.
    if (onlyStage >= 0) {
        if (std::find(stages.begin(), stages.end(), onlyStage) == stages.end()) {
            std::fprintf(stderr, "%s: no stage template S%d\n", (contentDir / "stages").c_str(), onlyStage);
            return 1;
        }
        stages = {onlyStage};
    }
    // Content without stages passes, and no table is printed.
    if (stages.empty()) return 0;
    std::vector<StageProof> proofs;
    for (std::int32_t stage : stages) {
        proofs.push_back(proveStage(contentDir, stage));
        // Good only until the next push_back, which may move the elements; it is not used past
        // this turn of the loop.
        const StageProof& proof = proofs.back();
        const std::string file = (contentDir / "stages" / ("S" + std::to_string(stage) + ".json")).string();
        // Tested first because keepsMargin is false for an uncleared stage too; this way a stage
        // gets at most one message, the one that fits.
        if (!proof.cleared())
            std::fprintf(stderr, "%s: the autopilot did not clear the stage as wolf 0 at level 1: %s after %lld steps\n",
                         file.c_str(), proof.result.c_str(), static_cast<long long>(proof.steps));
        else if (!proof.keepsMargin())
            std::fprintf(stderr, "%s: wolf 0 at level 1 reaches the goal with %d stamina left, less than %d\n",
                         file.c_str(), proof.stamina, StageProof::kStaminaMargin);
    }
    std::printf("%s", proofTable(proofs).c_str());
    // A stage cleared with 4 stamina fails the content just as an uncleared one does; 5 is enough.
    const bool all = std::all_of(proofs.begin(), proofs.end(), [](const StageProof& p) { return p.keepsMargin(); });
    std::printf("%s\n", all ? "every stage is cleared" : "some stages are not cleared");
    return all ? 0 : 1;
}

}  // namespace sim
