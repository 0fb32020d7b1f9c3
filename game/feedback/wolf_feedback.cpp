#include "game/feedback/wolf_feedback.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/animation/animator.h"
#include "engine/content/component_registry.h"
#include "engine/render/particles.h"
#include "engine/world/world.h"
#include "game/feedback/coin_fly.h"
#include "game/feedback/effects.h"
#include "game/feedback/hurt_flash.h"
#include "game/feedback/ring_pulse.h"
#include "game/feedback/vibrations.h"

namespace game {

void WolfFeedback::describe(engine::ClassBuilder<WolfFeedback>& d) {
    d.field("hurtFlash", &WolfFeedback::hurtFlash)
        .field("ringPulse", &WolfFeedback::ringPulse)
        .field("coinFly", &WolfFeedback::coinFly);
}

namespace {

constexpr float kTwoPi = 6.2831853f;
// The animator flag the failure sets: the wolf sits down.
constexpr const char* kSitFlag = "isSit";
constexpr const char* kHowlTrigger = "isHowl";
const engine::Vec3 kCoinMiddle{0, 0.4f, 0};
const engine::Vec3 kWolfMiddle{0, 0.5f, 0};

}  // namespace

WolfFeedback* WolfFeedback::of(engine::SceneObject& wolf) { return wolf.getComponent<WolfFeedback>(); }

void WolfFeedback::onSceneStart() {
    mesh_ = engine::ComponentRef<engine::Mesh>(object().getComponent<engine::Mesh>());
    if (mesh_) meshCentre_ = mesh_->center;
}

void WolfFeedback::burst(std::string_view effect, const engine::Vec3& at, int count) {
    engine::ParticleSystem* particles = world().coreSystems().particles;
    if (!particles) return;
    if (count < 0) particles->burst(effect, at);
    else particles->burst(effect, at, count);
}

engine::Vec3 WolfFeedback::feet() const { return object().transform().position(); }

void WolfFeedback::CoinPicked(const engine::Vec3& coin) {
    burst(effects::CoinSparkle, coin + kCoinMiddle);
    if (CoinFly* fly = coinFly.get()) fly->Fly();
}

// Every piece of the tower leaves dust and chips where it is at that moment,
// fallen or still standing.
void WolfFeedback::TowerBroken(engine::SceneObject& tower) {
    bool anyPiece = false;
    for (engine::SceneObject* piece : tower.children()) {
        if (!piece->getComponent<engine::Mesh>()) continue;
        const engine::Vec3 at = piece->transform().position();
        burst(effects::TowerDust, at);
        burst(effects::TowerDebris, at);
        anyPiece = true;
    }
    if (!anyPiece) {
        burst(effects::TowerDust, tower.transform().position());
        burst(effects::TowerDebris, tower.transform().position());
    }
    vibrate(world(), Buzz::TowerDown);
}

// Hurt every step in a damage volume: the edge stays red, the ring beats
// and the wolf keeps shaking until it is out.
void WolfFeedback::Hurt() {
    shakeLeft_ = kShakeSeconds;
    if (HurtFlash* flash = hurtFlash.get()) flash->Flash();
    if (RingPulse* pulse = ringPulse.get()) pulse->Pulse();
    if (hurtBuzzLeft_ <= 0) {
        vibrate(world(), Buzz::Hurt);
        hurtBuzzLeft_ = kHurtBuzzSeconds;
    }
}

void WolfFeedback::Resting() {
    if (restSteps_ % kRestSparkleSteps == 0) burst(effects::RestSparkle, feet() + kWolfMiddle, 1);
    if (restSteps_ % kRestGlowSteps == 0) burst(effects::RestGlow, feet() + kWolfMiddle, 1);
    ++restSteps_;
}

void WolfFeedback::Jumped() { burst(effects::JumpDust, feet() + engine::Vec3(0, 0.1f, 0)); }

// The wolf howls at the goal; the results card shows it howling too.
void WolfFeedback::ReachedGoal() {
    burst(effects::GoalConfetti, feet() + kWolfMiddle);
    if (auto* animator = object().getComponent<engine::Animator>()) animator->SetTrigger(kHowlTrigger);
    vibrate(world(), Buzz::Clear);
}

void WolfFeedback::Failed() {
    if (auto* animator = object().getComponent<engine::Animator>()) animator->SetBool(kSitFlag, true);
}

void WolfFeedback::onFrame() {
    if (shakeLeft_ > 0) shake();
    hurtBuzzLeft_ = std::max(0.0f, hurtBuzzLeft_ - world().time().frameSeconds);
}

// Only the drawn model moves, side to side in the wolf's own space: where
// the wolf is stays the physics' business.
void WolfFeedback::shake() {
    shakeLeft_ = std::max(0.0f, shakeLeft_ - world().time().frameSeconds);
    engine::Mesh* mesh = mesh_.get();
    if (!mesh) return;
    const float strength = shakeLeft_ / kShakeSeconds;
    const float swing = engine::portable::sin(shakeLeft_ * kShakeSwingsPerSecond * kTwoPi);
    mesh->center = meshCentre_ + engine::Vec3(kShakeReach * strength * swing, 0, 0);
}

}  // namespace game
