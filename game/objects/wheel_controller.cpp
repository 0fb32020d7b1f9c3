/*
 * Turns by a vector of angles without normalising the direction, so (0, 2, 0) turns twice as fast
 * as (0, 1, 0).
 */
#include "game/objects/wheel_controller.h"

#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace game {

void WheelController::onFrame() {
    if (!isRotating) return;
    object().transform().rotate(rotateDirection * rotateSpeed * world().time().frameSeconds, engine::Space::Self);
}

}  // namespace game
