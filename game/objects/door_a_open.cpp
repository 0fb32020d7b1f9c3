/*
 * Passes a trigger entry on to the animator beside it, whatever collider came in; without an
 * animator the entry only leaves a log line.
 */
#include "game/objects/door_a_open.h"

#include "engine/animation/animator.h"
#include "engine/world/world.h"

namespace game {

void DoorAOpen::onTriggerEntered(engine::Collider& /*other*/) {
    engine::Animator* animator = object().getComponent<engine::Animator>();
    if (!animator) {
        world().log().write("DoorAOpen on \"" + object().name() + "\": no animator to open the door");
        return;
    }
    animator->SetTrigger("DoorATrigger");
}

}  // namespace game
