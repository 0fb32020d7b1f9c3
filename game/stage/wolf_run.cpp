/*
 * Stateless helpers: the caller owns the stamina, step counter and transform, which are changed in
 * place through references. Stick y goes to world Z, so height travels separately as `vertical`.
 */
#include "game/stage/wolf_run.h"

#include "game/stage/vector_slerp.h"

namespace game {

// No dead zone: a stick at 0.01 already counts as held.
bool stickHeld(engine::Vec2 stick) { return stick.x != 0 || stick.y != 0; }

RunState runStateOf(engine::Vec2 stick, const engine::Animator* animator) {
    if (!stickHeld(stick)) return RunState::Standing;
    if (animator && animator->currentClipName() == kJumpClip) return RunState::Jumping;
    return RunState::Running;
}

engine::Vec3 stickDirection(engine::Vec2 stick, float vertical) { return engine::Vec3(stick.x, vertical, stick.y); }

void turnTowards(engine::Transform& transform, const engine::Vec3& wanted, float factor) {
    const engine::Vec3 facing = slerpVector(transform.forward(), wanted, factor);
    transform.lookAt(transform.position() + facing);
}

float runAlong(float stick, float speed) { return stick * 0.1f * speed / 100; }

engine::Vec3 runDisplacement(engine::Vec2 stick, float vertical, float speed) {
    // `vertical` is scaled by speed like the stick, whereas stickDirection passes it on unscaled.
    return engine::Vec3(runAlong(stick.x, speed), runAlong(vertical, speed), runAlong(stick.y, speed));
}

bool movedOnGround(const engine::Vec3& position, const engine::Vec3& before) {
    return position.x != before.x || position.z != before.z;
}

bool drainRunningStep(std::int32_t& hp, float& steps, float stepsReset) {
    steps -= 1;
    // With steps and stepsReset at 2, the count goes 1, 0, -1: the third step takes the point.
    if (steps >= 0) return false;
    hp -= 1;
    steps = stepsReset;
    return true;
}

void takeDamage(std::int32_t& hp, std::int32_t points) {
    // At 0 damage still lands: 0 less 3 gives -3, and further hits change nothing.
    if (hp >= 0) hp -= points;
}

void enterJumpArea(engine::Animator* animator, engine::DebugLog& log) {
    if (animator) {
        animator->SetBool("isFall", false);
        animator->SetBool("isJump", true);
    }
    log.write("RRRRRRRRR");
}

void leaveJumpArea(engine::Animator* animator) {
    if (animator) animator->SetBool("isJump", false);
}

}  // namespace game
