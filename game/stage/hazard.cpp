#include "game/stage/hazard.h"

#include "engine/content/component_registry.h"

namespace game {

void Hazard::describe(engine::ClassBuilder<Hazard>& d) {
    d.field("kind", &Hazard::kind);
}

}  // namespace game
