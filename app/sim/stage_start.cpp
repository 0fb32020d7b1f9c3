/*
 * Runs the first scene's starts before writing the stage keys, so that these writes come last and
 * are committed before the stage scene loads.
 */
#include "app/sim/stage_start.h"

#include <string>

#include "engine/save/save.h"
#include "game/core/save_keys.h"
#include "game/core/scene_names.h"

namespace sim {

void startStageDirectly(engine::World& world, std::int32_t stage) {
    world.loadScene(std::string(game::scenes::First));
    world.runSceneStarts();
    engine::SaveStore& store = world.store();
    store.writeInt(game::keys::Now, stage);
    store.writeInt(game::keys::PorM, 0);
    store.writeInt(game::keys::Tuto, 1);
    store.commit();
    world.loadScene(std::string(game::scenes::SampleScene));
    world.runSceneStarts();
}

}  // namespace sim
