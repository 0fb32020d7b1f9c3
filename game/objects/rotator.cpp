#include "game/objects/rotator.h"

#include "engine/content/component_registry.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace game {

void Rotator::describe(engine::ClassBuilder<Rotator>& d) {
    d.field("speed", &Rotator::speed);
}

void Rotator::onFrame() {
    object().transform().rotate(engine::Vec3(0, 1, 0), speed * world().time().frameSeconds, engine::Space::Self);
}

}  // namespace game
