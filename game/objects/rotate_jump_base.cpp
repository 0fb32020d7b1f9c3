#include "game/objects/rotate_jump_base.h"

#include <sstream>
#include <string>

#include "engine/content/component_registry.h"
#include "engine/math/math.h"
#include "engine/world/world.h"
#include "game/objects/object_debug_lines.h"
#include "game/objects/object_sounds.h"

namespace game {

void RotateJumpBase::describe(engine::ClassBuilder<RotateJumpBase>& d) {
    d.field("check", &RotateJumpBase::check)
        .field("hit", &RotateJumpBase::hit)
        .field("Parent", &RotateJumpBase::Parent)
        .field("JumpBase", &RotateJumpBase::JumpBase);
}

namespace {

constexpr float kTurnDegrees = 1.35f;
// y x 100 of the world rotation where the turn ends: about 89.26 degrees.
constexpr float kStopAt = 70.25f;

std::string decimal(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

}  // namespace

void RotateJumpBase::onSceneStart() {
    engine::SceneObject* parent = object().parent();
    Parent = parent ? parent->ref() : engine::ObjectRef();
    check = 0;
    hit = 0;
    for (engine::SceneObject* base : world().findAllWithTag("RotateJump")) JumpBase.push_back(base->ref());
}

void RotateJumpBase::onTriggerEntered(engine::Collider& /*other*/) {
    world().log().write(object_lines::Switch);
    hit = 1;
    playSwitchSound(world(), "RotateJumpBase");
}

void RotateJumpBase::onPhysicsStep() {
    if (hit != 1) return;
    for (const engine::ObjectRef& base : JumpBase) {
        if (engine::SceneObject* turned = base.get()) turnBase(*turned);
    }
}

// `check` is shared and tested afresh for each base: once the first base
// passes the mark, the bases after it in the list are not turned in that
// same step.
void RotateJumpBase::turnBase(engine::SceneObject& base) {
    engine::Transform& transform = base.transform();
    if (check == 0) transform.rotate(engine::Vec3(0, 1, 0), kTurnDegrees, engine::Space::Self);
    const float y = transform.rotation().y;
    if (y * 100 >= kStopAt && check == 0) check = 1;
    world().log().write(std::to_string(check));
    world().log().write(decimal(y));
}

}  // namespace game
