#include "game/objects/move_side.h"

#include "engine/content/component_registry.h"
#include "engine/math/math.h"
#include "game/objects/object_parent.h"

namespace game {

void MoveSide::describe(engine::ClassBuilder<MoveSide>& d) {
    d.field("check", &MoveSide::check)
        .field("hit", &MoveSide::hit)
        .field("Parent", &MoveSide::Parent);
}

namespace {

constexpr float kStep = 0.05f;
constexpr float kLeftTurn = -5.0f;  // world x
constexpr float kRightTurn = 5.0f;

}  // namespace

void MoveSide::onSceneStart() {
    Parent = takeParent(*this, "MoveSide");
    check = 0;
    hit = 0;
}

// The turn tests read the world x while the move follows the parent's own
// axis: the parent is placed with its x along the world's.
void MoveSide::onPhysicsStep() {
    engine::SceneObject* parent = Parent.get();
    if (!parent) return;
    engine::Transform& transform = parent->transform();
    if (check == 0) {
        transform.translate(engine::Vec3(-kStep, 0, 0));
    } else if (check == 1) {
        transform.translate(engine::Vec3(kStep, 0, 0));
    }
    const float x = transform.position().x;
    if (x <= kLeftTurn && check == 0) check = 1;
    if (x >= kRightTurn && check == 1) check = 0;
}

}  // namespace game
