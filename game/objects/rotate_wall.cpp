#include "game/objects/rotate_wall.h"

#include "engine/content/component_registry.h"
#include "engine/math/math.h"
#include "game/objects/object_parent.h"

namespace game {

void RotateWall::describe(engine::ClassBuilder<RotateWall>& d) {
    d.field("Parent", &RotateWall::Parent)
        .field("check", &RotateWall::check)
        .field("hit", &RotateWall::hit);
}

namespace {

// A full turn takes 360 / 1.35, about 267 steps.
constexpr float kTurnDegrees = 1.35f;

}  // namespace

void RotateWall::onSceneStart() {
    Parent = takeParent(*this, "RotateWall");
    check = 0;
}

void RotateWall::onPhysicsStep() {
    engine::SceneObject* parent = Parent.get();
    if (!parent) return;
    parent->transform().rotate(engine::Vec3(0, 1, 0), kTurnDegrees, engine::Space::Self);
}

}  // namespace game
