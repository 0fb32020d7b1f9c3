#include "game/stage/camera_work2.h"

#include "engine/camera/camera.h"
#include "engine/world/world.h"

namespace game {

void CameraWork2::onSceneStart() {
    engine::SceneObject* parent = world().find("Parent");
    player = parent ? parent->ref() : engine::ObjectRef();
    if (!parent) world().log().write("CameraWork2 on \"" + object().name() + "\": no scene object \"Parent\" to follow");
    offset = engine::Vec3(0, 3.7f, -7);
    // The renderer keeps what the camera follows in sight.
    if (engine::Camera* camera = object().getComponent<engine::Camera>()) camera->target = player;
}

// After the frame, so the camera sees where the player ended up this frame.
void CameraWork2::onAfterFrame() {
    if (!player) return;
    object().transform().setPosition(player->transform().position() + offset);
}

}  // namespace game
