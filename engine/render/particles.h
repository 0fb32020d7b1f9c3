// Particles: short-lived specks that a burst throws out (sparkles, dust,
// debris, confetti). An effect is plain data saying how one burst looks and
// moves; the game defines its effects by name and asks "burst effect X at
// P". The pool holds every live particle in storage sized once, so bursts
// and steps never allocate. The simulation has no GL, so it runs headless
// (and is tested there); the GL renderer only draws what the pool holds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/device.h"
#include "engine/math/math.h"
#include "engine/world/engine_system.h"

namespace engine {

class DebugLog;
class World;

// How a particle is drawn: a four-pointed star, a soft round puff, or a flat
// spinning flake (confetti, debris).
enum class ParticleShape : std::uint8_t { Spark, Puff, Flake };

// An emitter definition: one burst of an effect.
struct ParticleEffect {
    ParticleShape shape = ParticleShape::Spark;
    int count = 12;                // particles one burst throws
    float lifetime = 0.6f;         // seconds
    float lifetimeSpread = 0.25f;  // each lives lifetime * (1 +- this)
    Vec3 direction{0, 1, 0};       // the middle of the throw (need not be unit length)
    float spreadDegrees = 60;      // half angle of the cone around it; 180 throws every way
    float speed = 3;               // units a second as it leaves
    float speedSpread = 0.5f;      // each leaves at speed * (1 +- this)
    float startRadius = 0;         // starts anywhere within this distance of the burst's point
    Vec3 gravity{0, -6, 0};        // units a second per second
    float drag = 0;                // share of its speed lost per second
    float startSize = 0.15f;       // across, in units
    float endSize = 0;             // at the end of its life (it shrinks or grows linearly)
    float endAlpha = 0;            // its colour's alpha at the end, as a share of the start
    float spinDegrees = 0;         // turns per second up to this, either way (flakes)
    std::vector<Colour> colours;   // each particle takes one at random; none is white
};

struct Particle {
    Vec3 position{0, 0, 0};
    Vec3 velocity{0, 0, 0};
    Vec3 gravity{0, 0, 0};
    Colour colour;
    float drag = 0;
    float age = 0;
    float lifetime = 1;
    float startSize = 0;
    float endSize = 0;
    float endAlpha = 0;
    float angle = 0;  // degrees about the view axis
    float spin = 0;   // degrees a second
    ParticleShape shape = ParticleShape::Spark;

    float lifeShare() const { return age / lifetime; }  // 0 as it leaves, 1 as it ends
    float size() const;
    Colour colourNow() const;
};

class ParticlePool {
public:
    explicit ParticlePool(std::size_t capacity, std::uint32_t seed = 1);

    // Throws `effect.count` particles from `at` (or `count` when given); a
    // full pool takes what fits and counts the rest as dropped. Returns how
    // many were thrown.
    std::size_t burst(const ParticleEffect& effect, const Vec3& at);
    std::size_t burst(const ParticleEffect& effect, const Vec3& at, int count);
    // Moves every particle on; those past their lifetime leave the pool.
    void advance(float seconds);
    void clear();

    std::span<const Particle> live() const { return {particles_.data(), particles_.size()}; }
    std::size_t capacity() const { return capacity_; }
    // Particles a full pool turned away since it was made.
    std::size_t dropped() const { return dropped_; }

private:
    Particle spawn(const ParticleEffect& effect, const Vec3& at);
    Vec3 throwDirection(const ParticleEffect& effect);

    std::vector<Particle> particles_;  // live ones first to last; storage reserved at `capacity_`
    std::size_t capacity_;
    std::size_t dropped_ = 0;
    Random random_;
};

// The world's particles: the effects the game defined and one pool, moved
// on after every frame with the scaled frame time (a slowed game slows
// them, a covered one holds them) and emptied when a scene goes.
class ParticleSystem : public EngineSystem {
public:
    static constexpr std::size_t kDefaultCapacity = 1536;

    ParticleSystem(DebugLog& log, std::size_t capacity);

    // An effect defined twice is a programming error.
    void define(std::string name, ParticleEffect effect);
    const ParticleEffect* find(std::string_view name) const;
    std::vector<std::string> names() const;

    // Burst effect `name` at `at`; a name nobody defined throws nothing,
    // with one debug line per name. Returns how many particles were thrown.
    std::size_t burst(std::string_view name, const Vec3& at);
    std::size_t burst(std::string_view name, const Vec3& at, int count);

    const ParticlePool& pool() const { return pool_; }

    void afterFrame(World&, float seconds) override { pool_.advance(seconds); }
    void beforeSceneUnload(World&) override { pool_.clear(); }

private:
    const ParticleEffect* effectOrWarn(std::string_view name);

    DebugLog* log_;
    std::map<std::string, ParticleEffect, std::less<>> effects_;
    std::set<std::string, std::less<>> warned_;
    ParticlePool pool_;
};

// Adds the particle system to the world (its core system `particles`).
ParticleSystem& installParticles(World& world, std::size_t capacity = ParticleSystem::kDefaultCapacity);

}  // namespace engine
