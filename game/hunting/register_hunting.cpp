#include "game/hunting/register_hunting.h"

#include "game/hunting/h_reload.h"
#include "game/hunting/h_stage_manager.h"
#include "game/hunting/haunting_controller.h"
#include "game/hunting/haunting_text.h"
#include "game/hunting/random_move.h"
#include "game/hunting/random_move2.h"

namespace game {

void registerHuntingClasses(engine::ComponentRegistry& registry) {
    registry.add<HauntingController>("HauntingController");
    registry.add<HStageManager>("HStageManager");
    registry.add<RandomMove>("RandomMove");
    registry.add<RandomMove2>("RandomMove2");
    registry.add<HauntingText>("HauntingText");
    registry.add<HReload>("HReload");
}

}  // namespace game
