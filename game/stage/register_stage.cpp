#include "game/stage/register_stage.h"

#include "game/stage/controller.h"
#include "game/stage/hazard.h"
#include "game/stage/instage_destroy.h"
#include "game/stage/instage_skin.h"
#include "game/stage/non_broken_mess.h"
#include "game/stage/reload_inste.h"
#include "game/stage/tower_break.h"
#include "game/stage/wolf_look.h"

namespace game {

void registerStageClasses(engine::ComponentRegistry& registry) {
    registry.add<Controller>("Controller");
    registry.add<ReloadInste>("ReloadInste");
    registry.add<TowerBreak>("TowerBreak");
    registry.add<Hazard>("Hazard");
    registry.add<NonBrokenMess>("NonBrokenMess");
    registry.add<InstageDestroy>("InstageDestroy");
    registry.add<InstageSkin>("InstageSkin");
    registry.add<WolfLook>("WolfLook");
}

}  // namespace game
