/*
 * Plays the hunting scene once per prey group and turns the outcomes into a table and an exit
 * code. proveHunts first builds a throwaway world just to learn how many groups there are, then
 * has proveHunt build a fresh world and data directory for each one, so no hunt inherits another's
 * save. Errors inside a hunt become that row's result text, so one broken group does not stop the
 * rest.
 */
#include "app/sim/hunt_proof.h"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <memory>

#include "app/sim/hunt_autopilot.h"
#include "app/sim/scratch_dir.h"
#include "engine/content/content_error.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/core/scene_names.h"
#include "game/game_world.h"
#include "game/hunting/h_stage_manager.h"
#include "game/hunting/haunting_controller.h"

namespace sim {

namespace {

namespace fs = std::filesystem;

// A hunt may take longer than a stage: the wolf waits in rest areas for
// the prey to come its way. Four minutes of play.
constexpr std::int64_t kMostSteps = 12000;

fs::path huntingScene(const fs::path& contentDir) {
    return contentDir / "scenes" / (std::string(game::scenes::HauntingMode2) + ".json");
}

// The first run sets up the wolves' stats on the home screen; then the
// hunting scene at hunting stage `group`.
void startHunt(engine::World& world, std::int32_t group) {
    // The order matters: the first scene's starts run before the stage number is stored, so they
    // cannot overwrite it, and the number is committed before the hunting scene loads, so that
    // scene's starts find it.
    world.loadScene(std::string(game::scenes::First));
    world.runSceneStarts();
    world.store().writeInt(game::keys::HNow, group);
    world.store().commit();
    world.loadScene(std::string(game::scenes::HauntingMode2));
    world.runSceneStarts();
}

// The reference points into the world's current scene, so it must not be kept past the next
// loadScene or the world's end.
game::HStageManager& stagesOf(engine::World& world) {
    engine::SceneObject* holder = world.find("HStageManager");
    auto* stages = holder ? holder->getComponent<game::HStageManager>() : nullptr;
    if (!stages) throw AutopilotError("no shown \"HStageManager\" with an HStageManager");
    return *stages;
}

std::int32_t groupCount(const fs::path& contentDir) {
    // Declared before the world, so it is destroyed after it: the store's folder outlasts the
    // world that uses it. proveHunt keeps the same order.
    const ScratchDir data;
    const std::unique_ptr<engine::World> world = game::makeGameWorld({contentDir, data.path()});
    startHunt(*world, 0);
    return static_cast<std::int32_t>(stagesOf(*world).Wolf.size());
}

void hunt(engine::World& world, std::int32_t group, HuntProof& proof) {
    startHunt(world, group);
    // A group outside the list makes at() throw, which proveHunt turns into the result text.
    const engine::ObjectRef& shown = stagesOf(world).Wolf.at(static_cast<std::size_t>(group));
    world.find("Wolf")->getComponent<game::HauntingController>()->StartHaunt();
    // Counted before the autopilot runs, so the table shows the prey the hunt began with; an empty
    // reference counts as 0.
    proof.prey = shown ? static_cast<std::int32_t>(shown->children().size()) : 0;
    const AutopilotResult result = HuntAutopilot(world, nullptr).run(kMostSteps);
    proof.result = result.result;
    proof.steps = result.steps;
    proof.stamina = result.stamina;
}

}  // namespace

HuntProof proveHunt(const fs::path& contentDir, std::int32_t group) {
    HuntProof proof;
    proof.group = group;
    try {
        const ScratchDir data;
        const std::unique_ptr<engine::World> world = game::makeGameWorld({contentDir, data.path()});
        hunt(*world, group, proof);
    } catch (const engine::ContentError& e) {
        // Fields filled before the throw stay: if the autopilot throws, prey is already counted
        // while steps and stamina are still 0.
        proof.result = e.what();
    } catch (const std::exception& e) {  // the autopilot, the store or the platform failed
        proof.result = e.what();
    }
    return proof;
}

std::string huntTable(const std::vector<HuntProof>& proofs) {
    std::string table =
        "| prey group | prey | steps to catch | stamina left |\n"
        "|---|---|---|---|\n";
    for (const HuntProof& p : proofs) {
        // A failed hunt shows its reason in place of the number, for example "not caught
        // (timeout)".
        const std::string steps = p.caught() ? std::to_string(p.steps) : "not caught (" + p.result + ")";
        table += "| " + std::to_string(p.group) + " | " + std::to_string(p.prey) + " | " + steps + " | " +
                 std::to_string(p.stamina) + " |\n";
    }
    return table;
}

int proveHunts(const fs::path& contentDir) {
    if (!fs::exists(huntingScene(contentDir))) return 0;
    std::int32_t groups = 0;
    try {
        groups = groupCount(contentDir);
    } catch (const std::exception& e) {
        // Without a group count there is nothing to loop over, so an error here ends the proof,
        // unlike an error within one hunt.
        std::fprintf(stderr, "%s: %s\n", huntingScene(contentDir).c_str(), e.what());
        return 1;
    }
    std::vector<HuntProof> proofs;
    for (std::int32_t group = 0; group < groups; ++group) {
        proofs.push_back(proveHunt(contentDir, group));
        const HuntProof& proof = proofs.back();
        if (!proof.caught())
            std::fprintf(stderr, "%s: prey group %d was not caught by wolf 0 at level 1: %s after %lld steps\n",
                         huntingScene(contentDir).c_str(), group, proof.result.c_str(),
                         static_cast<long long>(proof.steps));
    }
    std::printf("%s", huntTable(proofs).c_str());
    const bool all = std::all_of(proofs.begin(), proofs.end(), [](const HuntProof& p) { return p.caught(); });
    std::printf("%s\n", all ? "every prey group is caught" : "some prey groups are not caught");
    return all ? 0 : 1;
}

}  // namespace sim
