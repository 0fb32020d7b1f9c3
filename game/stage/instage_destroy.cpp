#include "game/stage/instage_destroy.h"

#include "engine/physics/collider.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"

namespace game {

// Ownership ("Skin2") is written only when the player takes the wolf on
// the new-wolf panel at the goal.
void InstageDestroy::onTriggerEntered(engine::Collider& other) {
    if (!other.object().hasTag("Player")) return;
    world().store().writeInt(keys::InstaGet2, 1);
    if (engine::SceneObject* foundWolf = object().parent()) world().destroy(*foundWolf);
    else world().log().write("InstageDestroy on \"" + object().name() + "\": no found wolf above the volume to remove");
    if (BGMManager* sound = findBGMManager(world())) sound->GetWolf();
    else world().log().write("FEefe");
}

}  // namespace game
