#include "game/objects/tate_move_wall.h"

#include "engine/content/component_registry.h"
#include "engine/math/math.h"
#include "engine/scene/scene_object.h"

namespace game {

void TateMoveWall::describe(engine::ClassBuilder<TateMoveWall>& d) {
    d.field("check", &TateMoveWall::check)
        .field("hit", &TateMoveWall::hit)
        .field("Parent", &TateMoveWall::Parent);
}

namespace {

// The marks are passed, not hit exactly: from y 0 the wall turns after 97 steps at about -4.365,
// then after 131 more at about 1.53.
constexpr float kStep = 0.045f;
constexpr float kLowTurn = -4.35f;  // world y
constexpr float kHighTurn = 1.5f;

}  // namespace

void TateMoveWall::onSceneStart() {
    check = 0;
    hit = 0;
}

void TateMoveWall::onPhysicsStep() {
    engine::Transform& transform = object().transform();
    if (check == 0) {
        transform.translate(engine::Vec3(0, -kStep, 0));
    } else if (check == 1) {
        transform.translate(engine::Vec3(0, kStep, 0));
    }
    const float y = transform.position().y;
    if (y <= kLowTurn && check == 0) {
        check = 1;
    } else if (y >= kHighTurn && check == 1) {
        check = 0;
    }
}

}  // namespace game
