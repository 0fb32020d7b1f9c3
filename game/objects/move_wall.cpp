#include "game/objects/move_wall.h"

#include "engine/content/component_registry.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "game/objects/object_debug_lines.h"
#include "game/objects/object_parent.h"
#include "game/objects/object_sounds.h"

namespace game {

void MoveWall::describe(engine::ClassBuilder<MoveWall>& d) {
    d.field("check", &MoveWall::check)
        .field("hit", &MoveWall::hit)
        .field("Parent", &MoveWall::Parent);
}

namespace {

constexpr float kStep = 0.015f;
constexpr float kTop = 1.0f;  // world y where the wall stops

}  // namespace

void MoveWall::onSceneStart() {
    Parent = takeParent(*this, "MoveWall");
    check = 0;
    hit = 0;
}

void MoveWall::onTriggerEntered(engine::Collider& other) {
    if (!other.object().hasTag("Player")) return;
    world().log().write(object_lines::Switch);
    hit = 1;
    playSwitchSound(world(), "MoveWall");
}

void MoveWall::onPhysicsStep() {
    engine::SceneObject* parent = Parent.get();
    if (hit != 1 || !parent) return;
    if (check == 0) {
        parent->transform().translate(engine::Vec3(0, kStep, 0));
        object().transform().translate(engine::Vec3(0, -kStep, 0));
    }
    // Tested after the move, so the wall can end up to one step past the mark: from y 0 it stops
    // after 67 steps at about 1.005.
    if (parent->transform().position().y >= kTop && check == 0) check = 1;
}

}  // namespace game
