#include "game/objects/move_wall_big.h"

#include "engine/content/component_registry.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "game/objects/object_debug_lines.h"
#include "game/objects/object_parent.h"
#include "game/objects/object_sounds.h"

namespace game {

void MoveWallBig::describe(engine::ClassBuilder<MoveWallBig>& d) {
    d.field("check", &MoveWallBig::check)
        .field("hit", &MoveWallBig::hit)
        .field("Parent", &MoveWallBig::Parent);
}

namespace {

constexpr float kStep = 0.025f;
constexpr float kBottom = -10.0f;  // world y where the wall stops

}  // namespace

void MoveWallBig::onSceneStart() {
    Parent = takeParent(*this, "MoveWallBig");
    check = 0;
    hit = 0;
}

void MoveWallBig::onTriggerEntered(engine::Collider& other) {
    if (!other.object().hasTag("Player")) return;
    world().log().write(object_lines::Switch);
    hit = 1;
    playSwitchSound(world(), "MoveWallBig");
}

void MoveWallBig::onPhysicsStep() {
    engine::SceneObject* parent = Parent.get();
    if (hit != 1 || !parent) return;
    if (check == 0) parent->transform().translate(engine::Vec3(0, -kStep, 0));
    // The mark is a world y but the move follows the wall's own y, so that axis has to point
    // upwards for the wall to sink towards it.
    if (parent->transform().position().y <= kBottom && check == 0) check = 1;
}

}  // namespace game
