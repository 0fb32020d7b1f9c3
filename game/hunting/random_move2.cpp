#include "game/hunting/random_move2.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/content/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"

namespace game {

void RandomMove2::describe(engine::ClassBuilder<RandomMove2>& d) {
    d.field("central", &RandomMove2::central)
        .field("radius", &RandomMove2::radius)
        .field("waitTime", &RandomMove2::waitTime)
        .field("time", &RandomMove2::time)
        .field("pos", &RandomMove2::pos)
        .operation("StopHere", &RandomMove2::StopHere);
}

namespace {

constexpr float kSide = 55;       // destinations lie from -55 to 55 on X
constexpr float kAhead = 20;      // and at least this far beyond the prey on Z
constexpr float kFarEnd = 150;    // up to here

std::string pointText(const engine::Vec3& point) {
    char text[96];
    std::snprintf(text, sizeof text, "(%.2f, %.2f, %.2f)", static_cast<double>(point.x),
                  static_cast<double>(point.y), static_cast<double>(point.z));
    return text;
}

}  // namespace

RandomMove2::Span RandomMove2::zSpan(float z) {
    const float near = z + kAhead;
    return {std::min(near, kFarEnd), std::max(near, kFarEnd)};
}

// Runs when the prey's group is shown.
void RandomMove2::onSceneStart() {
    Over = 0;
    agent = engine::ComponentRef<engine::NavAgent>(object().getComponent<engine::NavAgent>());
    anim = engine::ComponentRef<engine::Animator>(object().getComponent<engine::Animator>());
    if (!agent) {
        world().log().write("RandomMove2 on \"" + object().name() + "\": its object has no NavAgent; it stays put");
        return;
    }
    agent->autoBraking = false;
    GotoNextPoint();
}

void RandomMove2::GotoNextPoint() {
    if (!agent) return;
    agent->isStopped = false;
    engine::Random& random = world().device().random;
    const float x = random.range(-kSide, kSide);
    const Span span = zSpan(object().transform().position().z);
    const float z = random.range(span.low, span.high);
    pos.x = x;
    pos.z = z;
    agent->setDestination(engine::Vec3(x, pos.y, z));
    world().log().write(pointText(agent->destination()));
}

// `time` keeps growing once touched; nothing new is picked.
void RandomMove2::onPhysicsStep() {
    time += world().time().physicsStep();
    if (time > waitTime && Over == 0) {
        GotoNextPoint();
        time = 0;
    }
}

// A pause at the current spot for the prey's animation to call; nothing in
// the game calls it now.
void RandomMove2::StopHere() {
    if (agent) agent->isStopped = true;
    time += world().time().physicsStep();
    if (time > waitTime) {
        world().log().write("RF");
        GotoNextPoint();
        time = 0;
    }
}

void RandomMove2::onTriggerEntered(engine::Collider& other) {
    if (!other.object().hasTag("Player")) return;
    if (anim) anim->SetBool("isTouch", true);
    if (agent) agent->isStopped = true;
    Over = 1;
}

}  // namespace game
