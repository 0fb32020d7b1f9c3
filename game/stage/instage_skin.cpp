#include "game/stage/instage_skin.h"

#include "engine/content/component_registry.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"

namespace game {

void InstageSkin::describe(engine::ClassBuilder<InstageSkin>& d) {
    d.field("k", &InstageSkin::k);
}

void InstageSkin::onSceneStart() {
    if (world().store().readInt(keys::wolfKey(keys::Skin, k)) == 1) world().destroy(object());
}

}  // namespace game
