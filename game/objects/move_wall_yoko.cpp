#include "game/objects/move_wall_yoko.h"

#include "engine/content/component_registry.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace game {

void MoveWallYoko::describe(engine::ClassBuilder<MoveWallYoko>& d) {
    d.field("check", &MoveWallYoko::check)
        .field("hit", &MoveWallYoko::hit)
        .field("dir", &MoveWallYoko::dir);
}

namespace {

constexpr float kStep = 0.05f;
constexpr float kLeftTurn = -3.35f;  // world x
constexpr float kRightTurn = 3.35f;

}  // namespace

void MoveWallYoko::onSceneStart() { check = 0; }

void MoveWallYoko::onPhysicsStep() {
    engine::Transform& transform = object().transform();
    if (check == 0) {
        transform.translate(engine::Vec3(-kStep, 0, 0));
    } else if (check == 1) {
        transform.translate(engine::Vec3(kStep, 0, 0));
    }
    const float x = transform.position().x;
    // Testing the direction too lets a wall placed beyond a mark come back: at x 5 with `check` 0
    // it keeps going left until -3.35.
    if (x <= kLeftTurn && check == 0) {
        check = 1;
    } else if (x >= kRightTurn && check == 1) {
        check = 0;
    }
}

}  // namespace game
