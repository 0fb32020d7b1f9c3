#include "app/sim/simulated_player.h"

#include <cstdio>

#include "app/sim/stage_start.h"
#include "engine/save/save.h"
#include "engine/services/analytics/envelope_stamp.h"
#include "engine/world/world.h"
#include "game/game_world.h"

namespace sim {

namespace {

// As the stage proof: an attempt still going after this long is given up.
constexpr std::int64_t kMostSteps = 6000;

std::string installIdOf(std::uint64_t seed) {
    char id[40];
    std::snprintf(id, sizeof id, "%016llx%016llx", static_cast<unsigned long long>(seed),
                  static_cast<unsigned long long>(~seed));
    return id;
}

bool attempt(engine::World& world, std::int32_t stage, Handling handling) {
    startStageDirectly(world, stage);
    Autopilot autopilot(world, nullptr);
    autopilot.setHandling(handling);
    return autopilot.run(kMostSteps).result == "clear";
}

}  // namespace

PlayedCampaign playCampaign(const std::filesystem::path& contentDir, const std::filesystem::path& dataDir,
                            const PlayerProfile& profile, std::uint64_t seed, const std::vector<std::int32_t>& stages) {
    const std::unique_ptr<engine::World> world = game::makeGameWorld({contentDir, dataDir, static_cast<std::uint32_t>(seed)});
    world->store().writeText(engine::kInstallIdKey, installIdOf(seed));
    world->store().commit();
    PlayedCampaign played;
    Handling handling = profile.handling;
    for (std::int32_t stage : stages) {
        int failures = 0;
        for (;;) {
            handling.seed = static_cast<std::uint32_t>(seed + static_cast<std::uint64_t>(played.attempts) * 7919u);
            ++played.attempts;
            if (attempt(*world, stage, handling)) break;
            if (++failures >= profile.attemptsBeforeQuit) {
                played.gaveUp = true;
                return played;
            }
        }
        ++played.stagesCleared;
    }
    return played;
}

}  // namespace sim
