#include "game/stage/wolf_look.h"

#include "engine/render/render.h"
#include "engine/save/save.h"
#include "engine/ui/ui_model.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"

namespace game {

void WolfLook::onSceneStart() {
    const std::int32_t look = world().store().readInt(keys::Skin);
    if (auto* portrait = object().getComponent<engine::UiModel>()) return void(portrait->look = look);
    engine::Mesh* mesh = object().getComponent<engine::Mesh>();
    if (!mesh) {
        world().log().write("WolfLook on \"" + object().name() + "\" has no Mesh or UiModel to dress");
        return;
    }
    mesh->look = look;
}

}  // namespace game
