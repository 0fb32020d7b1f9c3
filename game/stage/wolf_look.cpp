/*
 * Copies the stored skin number into the mesh once, at scene start; a later change of the key is
 * not picked up here.
 */
#include "game/stage/wolf_look.h"

#include "engine/render/render.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"

namespace game {

void WolfLook::onSceneStart() {
    engine::Mesh* mesh = object().getComponent<engine::Mesh>();
    if (!mesh) {
        world().log().write("WolfLook on \"" + object().name() + "\" has no Mesh to dress");
        return;
    }
    mesh->look = world().store().readInt(keys::Skin);
}

}  // namespace game
