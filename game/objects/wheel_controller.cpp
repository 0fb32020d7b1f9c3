#include "game/objects/wheel_controller.h"

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace game {

void WheelController::describe(engine::ClassBuilder<WheelController>& d) {
    d.field("rotateDirection", &WheelController::rotateDirection)
        .field("rotateSpeed", &WheelController::rotateSpeed)
        .field("isRotating", &WheelController::isRotating);
}

void WheelController::onFrame() {
    if (!isRotating) return;
    object().transform().rotate(rotateDirection * rotateSpeed * world().time().frameSeconds, engine::Space::Self);
}

}  // namespace game
