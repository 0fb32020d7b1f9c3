#include "game/feedback/effects.h"

#include <string>

#include "engine/render/particles.h"

namespace game::effects {

namespace {

using engine::Colour;
using engine::ParticleEffect;
using engine::ParticleShape;

// Gold stars thrown up from the coin, falling back as they fade.
ParticleEffect coinSparkle() {
    ParticleEffect e;
    e.shape = ParticleShape::Spark;
    e.count = 16;
    e.lifetime = 0.6f;
    e.spreadDegrees = 70;
    e.speed = 3.4f;
    e.gravity = {0, -5, 0};
    e.drag = 1.5f;
    e.startRadius = 0.15f;
    e.startSize = 0.42f;
    e.endSize = 0.08f;
    e.endAlpha = 0.3f;
    e.colours = {{1, 0.84f, 0.2f, 1}, {1, 0.95f, 0.55f, 1}, {1, 1, 0.92f, 1}};
    return e;
}

// A cloud of dust where a tower stood: slow, swelling, fading.
ParticleEffect towerDust() {
    ParticleEffect e;
    e.shape = ParticleShape::Puff;
    e.count = 7;
    e.lifetime = 0.9f;
    e.spreadDegrees = 85;
    e.speed = 2.2f;
    e.gravity = {0, 0.6f, 0};
    e.drag = 2.5f;
    e.startRadius = 0.5f;
    e.startSize = 0.7f;
    e.endSize = 1.4f;
    e.endAlpha = 0;
    e.colours = {{0.8f, 0.74f, 0.64f, 0.8f}, {0.7f, 0.64f, 0.56f, 0.75f}, {0.88f, 0.84f, 0.76f, 0.7f}};
    return e;
}

// Chips in the tower's own colours, tumbling out and down.
ParticleEffect towerDebris() {
    ParticleEffect e;
    e.shape = ParticleShape::Flake;
    e.count = 12;
    e.lifetime = 0.9f;
    e.spreadDegrees = 65;
    e.speed = 5.5f;
    e.gravity = {0, -15, 0};
    e.drag = 0.3f;
    e.startRadius = 0.4f;
    e.startSize = 0.26f;
    e.endSize = 0.2f;
    e.endAlpha = 0.7f;
    e.spinDegrees = 600;
    e.colours = {{0.82f, 0.42f, 0.3f, 1}, {0.93f, 0.86f, 0.7f, 1}, {0.3f, 0.45f, 0.75f, 1}};
    return e;
}

// A low ring of dust kicked up at take-off.
ParticleEffect jumpDust() {
    ParticleEffect e;
    e.shape = ParticleShape::Puff;
    e.count = 10;
    e.lifetime = 0.5f;
    e.spreadDegrees = 80;
    e.speed = 2.8f;
    e.gravity = {0, 0, 0};
    e.drag = 3.5f;
    e.startSize = 0.4f;
    e.endSize = 0.9f;
    e.endAlpha = 0;
    e.colours = {{0.86f, 0.8f, 0.7f, 0.75f}, {0.76f, 0.7f, 0.6f, 0.7f}};
    return e;
}

// Green stars rising slowly round the wolf while it rests.
ParticleEffect restSparkle() {
    ParticleEffect e;
    e.shape = ParticleShape::Spark;
    e.count = 1;
    e.lifetime = 1.0f;
    e.spreadDegrees = 12;
    e.speed = 1.3f;
    e.gravity = {0, 0.8f, 0};
    e.startRadius = 0.7f;
    e.startSize = 0.28f;
    e.endSize = 0.06f;
    e.endAlpha = 0;
    e.colours = {{0.5f, 1, 0.5f, 1}, {0.78f, 1, 0.7f, 1}, {0.35f, 0.9f, 0.45f, 1}};
    return e;
}

// A soft green halo about the wolf, renewed while it rests.
ParticleEffect restGlow() {
    ParticleEffect e;
    e.shape = ParticleShape::Puff;
    e.count = 1;
    e.lifetime = 0.5f;
    e.lifetimeSpread = 0;
    e.spreadDegrees = 0;
    e.speed = 0.3f;
    e.speedSpread = 0;
    e.gravity = {0, 0, 0};
    e.startSize = 1.7f;
    e.endSize = 2.0f;
    e.endAlpha = 0;
    e.colours = {{0.4f, 1, 0.45f, 0.4f}};
    return e;
}

// Paper in bright colours, shot up and drifting down, turning.
ParticleEffect goalConfetti() {
    ParticleEffect e;
    e.shape = ParticleShape::Flake;
    e.count = 90;
    e.lifetime = 2.2f;
    e.spreadDegrees = 55;
    e.speed = 10.5f;
    e.gravity = {0, -7, 0};
    e.drag = 1.4f;
    e.startRadius = 0.3f;
    e.startSize = 0.3f;
    e.endSize = 0.26f;
    e.endAlpha = 0.8f;
    e.spinDegrees = 720;
    e.colours = {{0.95f, 0.25f, 0.3f, 1}, {1, 0.82f, 0.2f, 1}, {0.25f, 0.6f, 0.95f, 1},
                 {0.35f, 0.85f, 0.4f, 1}, {0.95f, 0.5f, 0.85f, 1}};
    return e;
}

// The goal's confetti at the wolf screen's close view: smaller paper, thrown
// less far, falling past the wolf.
ParticleEffect wolfConfetti() {
    ParticleEffect e = goalConfetti();
    e.count = 70;
    e.speed = 5.0f;
    e.gravity = {0, -4, 0};
    e.startSize = 0.11f;
    e.endSize = 0.1f;
    return e;
}

}  // namespace

void defineEffects(engine::ParticleSystem& particles) {
    particles.define(std::string(CoinSparkle), coinSparkle());
    particles.define(std::string(TowerDust), towerDust());
    particles.define(std::string(TowerDebris), towerDebris());
    particles.define(std::string(JumpDust), jumpDust());
    particles.define(std::string(RestSparkle), restSparkle());
    particles.define(std::string(RestGlow), restGlow());
    particles.define(std::string(GoalConfetti), goalConfetti());
    particles.define(std::string(WolfConfetti), wolfConfetti());
}

}  // namespace game::effects
