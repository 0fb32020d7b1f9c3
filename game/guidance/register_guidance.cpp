#include "game/guidance/register_guidance.h"

#include "game/guidance/still_standing_cue.h"
#include "game/guidance/target_pointers.h"
#include "game/guidance/tower_mark.h"

namespace game {

void registerGuidanceClasses(engine::ComponentRegistry& registry) {
    registry.add<TargetPointers>("TargetPointers");
    registry.add<TowerMark>("TowerMark");
    registry.add<StillStandingCue>("StillStandingCue");
}

}  // namespace game
