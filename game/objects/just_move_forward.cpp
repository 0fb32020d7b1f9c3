#include "game/objects/just_move_forward.h"

#include "engine/content/component_registry.h"
#include "engine/math/math.h"
#include "engine/world/world.h"
#include "game/objects/object_debug_lines.h"
#include "game/objects/object_parent.h"

namespace game {

void JustMoveForward::describe(engine::ClassBuilder<JustMoveForward>& d) {
    d.field("hit", &JustMoveForward::hit)
        .field("check", &JustMoveForward::check)
        .field("Parent", &JustMoveForward::Parent);
}

namespace {

constexpr float kDrive = 0.075f;
constexpr float kSink = 0.25f;
constexpr float kSunk = -1.0f;  // world y the sensor sinks to

}  // namespace

void JustMoveForward::onSceneStart() {
    Parent = takeParent(*this, "JustMoveForward");
    check = 0;
    hit = 0;
}

// Whatever its tag: a pushed block or a rolling ball sets it off too.
void JustMoveForward::onTriggerEntered(engine::Collider& /*other*/) {
    world().log().write(object_lines::Switch);
    hit = 1;
}

void JustMoveForward::onPhysicsStep() {
    engine::SceneObject* parent = Parent.get();
    if (hit != 1 || !parent) return;
    parent->transform().translate(engine::Vec3(0, 0, kDrive));
    engine::Transform& transform = object().transform();
    if (transform.position().y > kSunk) transform.translate(engine::Vec3(0, -kSink, 0));
}

}  // namespace game
