/*
 * Simulates particles in a vector whose storage is reserved once. A burst fills the room left with
 * spawned particles, each copying what it needs from the effect, so the effect is not consulted
 * again. Each advance ages, removes and moves them, while size and colour are derived from age on
 * demand. One seeded generator feeds all the random choices.
 */
#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/render/particles.h"

namespace engine {

namespace {

constexpr float kTwoPi = 6.2831853f;

// Two unit vectors square to `axis` and to each other.
void basisAround(const Vec3& axis, Vec3& side, Vec3& up) {
    // A helper nearly parallel to the axis would make the cross product almost zero and its
    // normalisation unstable, so steep axes use x instead.
    const Vec3 helper = std::abs(axis.y) < 0.9f ? Vec3(0, 1, 0) : Vec3(1, 0, 0);
    side = glm::normalize(glm::cross(helper, axis));
    up = glm::cross(axis, side);
}

float jittered(Random& random, float value, float spread) {
    // A value of 0.6 with spread 0.25 lands between 0.45 and 0.75.
    return value * (1 + random.range(-spread, spread));
}

}  // namespace

float Particle::size() const { return startSize + (endSize - startSize) * lifeShare(); }

Colour Particle::colourNow() const {
    Colour c = colour;
    c.a *= 1 + (endAlpha - 1) * lifeShare();
    return c;
}

ParticlePool::ParticlePool(std::size_t capacity, std::uint32_t seed) : capacity_(capacity), random_(seed) {
    particles_.reserve(capacity);
}

std::size_t ParticlePool::burst(const ParticleEffect& effect, const Vec3& at) {
    return burst(effect, at, effect.count);
}

std::size_t ParticlePool::burst(const ParticleEffect& effect, const Vec3& at, int count) {
    assert(effect.lifetime > 0);
    // A negative count becomes 0; cast directly, it would turn into a huge unsigned number.
    const std::size_t wanted = count > 0 ? static_cast<std::size_t>(count) : 0;
    // With capacity 1536 and 1530 live, a burst of 12 throws 6 and counts 6 as dropped. Staying
    // within capacity also keeps push_back from reallocating.
    const std::size_t thrown = std::min(wanted, capacity_ - particles_.size());
    dropped_ += wanted - thrown;
    for (std::size_t i = 0; i < thrown; ++i) particles_.push_back(spawn(effect, at));
    return thrown;
}

// Uniform over the cone's cap: the cosine of the angle off the axis is
// drawn evenly, then the turn about it.
Vec3 ParticlePool::throwDirection(const ParticleEffect& effect) {
    const float length = glm::length(effect.direction);
    const Vec3 axis = length > 1e-6f ? effect.direction / length : Vec3(0, 1, 0);
    const float spread = std::clamp(effect.spreadDegrees, 0.0f, 180.0f) * kTwoPi / 360.0f;
    // A spread of 60 degrees draws from 0.5 to 1; 180 draws from -1 to 1, the whole sphere.
    const float cosine = random_.range(std::cos(spread), 1.0f);
    const float sine = std::sqrt(std::max(0.0f, 1 - cosine * cosine));
    const float turn = random_.range(0.0f, kTwoPi);
    Vec3 side, up;
    basisAround(axis, side, up);
    return axis * cosine + (side * std::cos(turn) + up * std::sin(turn)) * sine;
}

// The random draws share one sequence, so adding or reordering them changes what a given seed
// produces.
Particle ParticlePool::spawn(const ParticleEffect& effect, const Vec3& at) {
    Particle p;
    const Vec3 direction = throwDirection(effect);
    p.position = at;
    if (effect.startRadius > 0) {
        const Vec3 offset(random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f), random_.range(-1.0f, 1.0f));
        p.position += offset * effect.startRadius;
    }
    p.velocity = direction * jittered(random_, effect.speed, effect.speedSpread);
    p.gravity = effect.gravity;
    p.drag = effect.drag;
    // The floor keeps lifeShare from dividing by zero or a negative lifetime.
    p.lifetime = std::max(0.01f, jittered(random_, effect.lifetime, effect.lifetimeSpread));
    p.startSize = effect.startSize;
    p.endSize = effect.endSize;
    p.endAlpha = effect.endAlpha;
    if (!effect.colours.empty())
        p.colour = effect.colours[static_cast<std::size_t>(random_.range(0, static_cast<int>(effect.colours.size())))];
    p.angle = random_.range(0.0f, 360.0f);
    p.spin = random_.range(-effect.spinDegrees, effect.spinDegrees);
    p.shape = effect.shape;
    return p;
}

// Expired particles are swapped out from the back, so the live ones stay
// packed at the front without moving the storage.
void ParticlePool::advance(float seconds) {
    if (seconds <= 0) return;
    for (std::size_t i = 0; i < particles_.size();) {
        Particle& p = particles_[i];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The index stays put so that the particle moved in from the back is aged and tested
            // in this same step.
            p = particles_.back();
            particles_.pop_back();
            continue;
        }
        p.velocity += p.gravity * seconds;
        // Drag 2 over a 0.6 second step would give a factor of -0.2; the floor stops the particle
        // instead of reversing it.
        p.velocity *= std::max(0.0f, 1 - p.drag * seconds);
        p.position += p.velocity * seconds;
        p.angle += p.spin * seconds;
        ++i;
    }
}

void ParticlePool::clear() { particles_.clear(); }

}  // namespace engine
