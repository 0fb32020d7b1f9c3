#include "game/hunting/random_move.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"

namespace game {

void RandomMove::describe(engine::ClassBuilder<RandomMove>& d) {
    d.field("target", &RandomMove::target)
        .field("hspeed", &RandomMove::hspeed);
}

namespace {

constexpr float kLaterInterval = 3;  // hunting stages 1 to 4
// Hunting stages 0 to 4: forward speed; stage 0 keeps the 4 s interval.
constexpr float kStageSpeeds[] = {2, 4.5f, 7.5f, 10.5f, 16.5f};
constexpr int kTargetSquare = 180;  // targets lie at 0 to 179 on X and Z

// The rotation that looks along `direction`; the zero vector faces world +Z.
engine::Quat facing(const engine::Vec3& direction) {
    if (direction == engine::Vec3(0.0f)) return engine::kIdentityRotation;
    return engine::lookRotation(direction);
}

}  // namespace

RandomMove::Pace RandomMove::paceFor(std::int32_t huntingStage, Pace placed) {
    if (huntingStage < 0 || huntingStage >= static_cast<std::int32_t>(std::size(kStageSpeeds))) return placed;
    const float speed = kStageSpeeds[huntingStage];
    return {speed, huntingStage == 0 ? placed.chargeTime : kLaterInterval};
}

// Runs when the prey's group is shown, so the stage read is the one played.
void RandomMove::onSceneStart() {
    const Pace pace = paceFor(world().store().readInt(keys::HNow), {hspeed, chargeTime});
    hspeed = pace.hspeed;
    chargeTime = pace.chargeTime;
    hanimcon = engine::ComponentRef<engine::Animator>(object().getComponent<engine::Animator>());
    isTouch = 0;
}

void RandomMove::onPhysicsStep() {
    if (isTouch != 0) return;
    const float step = world().time().physicsStep();
    timeCount += step;
    engine::Transform& transform = object().transform();
    transform.setPosition(transform.position() + transform.forward() * step * hspeed);
    turn(step);
    if (timeCount > chargeTime) pickTarget();
}

// A prey above or below height 0 tilts toward it as it turns.
void RandomMove::turn(float step) {
    engine::Transform& transform = object().transform();
    const float factor = std::clamp(step * hspeed, 0.0f, 1.0f);
    transform.setRotation(engine::portable::slerp(transform.rotation(), facing(target), factor));
}

// b first, then c.
void RandomMove::pickTarget() {
    engine::Random& random = world().device().random;
    const auto b = static_cast<float>(random.range(0, kTargetSquare));
    const auto c = static_cast<float>(random.range(0, kTargetSquare));
    const engine::Vec3 here = object().transform().position();
    target = engine::Vec3(b - here.x, 0 - here.y, c - here.z);
    timeCount = 0;
}

void RandomMove::onTriggerEntered(engine::Collider& other) {
    if (!other.object().hasTag("Player")) return;
    if (hanimcon) hanimcon->SetBool("isTouch", true);
    world().log().write("RRRRRRRRR");
    isTouch = 1;
}

}  // namespace game
