#include "game/objects/forward_jump_base.h"

#include "engine/content/component_registry.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace game {

void ForwardJumpBase::describe(engine::ClassBuilder<ForwardJumpBase>& d) {
    d.field("check", &ForwardJumpBase::check);
}

namespace {

constexpr float kStep = 0.05f;
constexpr float kBackTurn = -5.0f;  // local z: turns once at or below it
constexpr float kFrontTurn = 5.0f;  // local z: turns once strictly above it

}  // namespace

void ForwardJumpBase::onSceneStart() { check = 0; }

void ForwardJumpBase::onPhysicsStep() {
    engine::Transform& transform = object().transform();
    if (check == 0) {
        transform.translate(engine::Vec3(0, 0, -kStep));
    } else if (check == 1) {
        transform.translate(engine::Vec3(0, 0, kStep));
    }
    const float z = transform.localPosition().z;
    if (z <= kBackTurn && check == 0) check = 1;
    if (z > kFrontTurn && check == 1) check = 0;
}

}  // namespace game
