// The steps every player controller of the wolf takes alike, so that each
// controller's own step reads as its list of steps and keeps only what is
// its own (its order, its counters, its sounds). Movement is counted in
// physics steps, not in seconds: the stick moves the wolf a fixed distance
// per step and turns it by a fraction of the way per step.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/device/debug_log.h"
#include "engine/math/math.h"
#include "engine/scene/transform.h"

namespace game {

// The jump clip: while it plays the stick does not count as running.
inline constexpr std::string_view kJumpClip = "C_Jump_Run";

// What the stick and the animator make of the wolf this step.
enum class RunState {
    Standing,  // the stick is exactly at rest
    Running,   // the stick is held and no jump clip plays
    Jumping,   // the stick is held while the jump clip plays
};

bool stickHeld(engine::Vec2 stick);
// A wolf without an animator runs whenever the stick is held.
RunState runStateOf(engine::Vec2 stick, const engine::Animator* animator);

// The stick as a world direction: stick x is world X, stick y world Z.
engine::Vec3 stickDirection(engine::Vec2 stick, float vertical);

// Turns the transform so that it faces its forward vector blended towards
// `wanted` (direction and length) by `factor`. A zero `wanted` only
// shortens the forward vector, so the facing stays.
void turnTowards(engine::Transform& transform, const engine::Vec3& wanted, float factor);

// One physics step's run along one axis: stick × 0.1 × speed ÷ 100, in
// that order. At full stick and speed 100 that is 0.1 units a step.
float runAlong(float stick, float speed);
engine::Vec3 runDisplacement(engine::Vec2 stick, float vertical, float speed);

// Whether the wolf went anywhere on the ground: X or Z changed exactly.
// Rising, falling and pushing into a wall do not count.
bool movedOnGround(const engine::Vec3& position, const engine::Vec3& before);

// One running step of the stamina drain: `steps` counts down and, when it
// drops below 0, a stamina point goes and it starts again at `stepsReset`
// (a point every stepsReset + 1 running steps). True when a point went.
bool drainRunningStep(std::int32_t& hp, float& steps, float stepsReset);

// Damage of `points`: a stamina already below 0 is not lowered further.
void takeDamage(std::int32_t& hp, std::int32_t points);

// Into a jump area: the animator's "isFall" off and "isJump" on, and the
// debug line "RRRRRRRRR". Out of it: "isJump" off.
void enterJumpArea(engine::Animator* animator, engine::DebugLog& log);
void leaveJumpArea(engine::Animator* animator);

}  // namespace game
