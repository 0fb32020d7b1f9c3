// The particle pool and the world's particle system, headless: bursts take
// what fits in a full pool, particles move and fade and leave at the end of
// their lives, a busy pool neither allocates nor grows once warmed up, and
// the system moves with the world's scaled frames and empties with a scene.
#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "engine/device/debug_log.h"
#include "engine/render/particles.h"
#include "tests/support/test_components.h"

// Counts the program's heap allocations while a test asks for it. The
// replacement covers every `new` of the test binary; it only counts, so the
// other suites see the ordinary heap. A sanitized build keeps its own
// allocator (which checks every new against its delete), and counts nothing.
#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define PAWDO_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
// GCC announces the address sanitizer with this macro and Clang through __has_feature, hence two
// separate checks. Once defined, it takes out the replaced operators below and the zero-allocation
// check.
#define PAWDO_SANITIZED_HEAP 1
#endif

namespace {
// Atomic because any thread may call `new`, and constant-initialized, so both are usable by
// allocations made before main().
std::atomic<bool> countingAllocations{false};
std::atomic<long> allocations{0};
}  // namespace

#ifndef PAWDO_SANITIZED_HEAP
// Nothing in here may itself use `new`, or it would call itself. A size of zero becomes one byte,
// because malloc(0) may return null while `new` must not.
void* operator new(std::size_t size) {
    if (countingAllocations.load(std::memory_order_relaxed)) allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
    throw std::bad_alloc();
}
// GCC takes the malloc behind this `new` for a mismatch once both are inlined.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif
// Replaced together with `new`: the memory comes from malloc and so has to go back through free.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#endif

namespace {

using engine::Particle;
using engine::ParticleEffect;
using engine::ParticlePool;
using engine::ParticleShape;
using engine::Vec3;
using testing_support::TestWorld;

ParticleEffect sparkle() {
    ParticleEffect e;
    e.shape = ParticleShape::Spark;
    e.count = 10;
    e.lifetime = 0.5f;
    // A share of the lifetime, not seconds: 0.5 * (1 - 0.2) to 0.5 * (1 + 0.2) gives lives of 0.4
    // to 0.6 s.
    e.lifetimeSpread = 0.2f;
    e.speed = 2;
    e.gravity = {0, -4, 0};
    e.startSize = 0.3f;
    e.endSize = 0.1f;
    e.endAlpha = 0;
    e.colours = {{1, 0.8f, 0.2f, 1}, {1, 1, 1, 1}};
    return e;
}

// Takes the callable as it is, so no std::function is built around it that might allocate. The
// counter is cleared before counting starts and read after it stops.
long allocationsDuring(const auto& work) {
    allocations = 0;
    countingAllocations = true;
    work();
    countingAllocations = false;
    return allocations.load();
}

TEST(ParticlePool, ABurstThrowsItsCountFromThePointWithinItsConeAndColours) {
    ParticlePool pool(64);
    ParticleEffect e = sparkle();
    e.spreadDegrees = 30;
    // With no start radius each particle begins exactly at the point, so the positions can be
    // compared without a tolerance.
    e.startRadius = 0;
    const Vec3 at{3, 1, -2};
    EXPECT_EQ(pool.burst(e, at), 10u);
    ASSERT_EQ(pool.live().size(), 10u);
    for (const Particle& p : pool.live()) {
        EXPECT_EQ(p.position, at);
        const float speed = glm::length(p.velocity);
        EXPECT_GE(speed, e.speed * (1 - e.speedSpread) - 1e-4f);
        EXPECT_LE(speed, e.speed * (1 + e.speedSpread) + 1e-4f);
        // The share of the velocity that points up is the cosine of its angle from the vertical:
        // at the 30 degree edge about 0.866, and larger nearer the middle.
        EXPECT_GE(p.velocity.y / speed, std::cos(glm::radians(30.0f)) - 1e-4f) << "inside the 30 degree cone";
        EXPECT_TRUE(p.colour == e.colours[0] || p.colour == e.colours[1]);
        EXPECT_GE(p.lifetime, 0.4f - 1e-4f);
        EXPECT_LE(p.lifetime, 0.6f + 1e-4f);
    }
    EXPECT_EQ(pool.burst(e, at, 3), 3u) << "a count of its own (a trickle)";
    EXPECT_EQ(pool.live().size(), 13u);
}

TEST(ParticlePool, ParticlesFallFadeAndShrinkThenLeaveAtTheEndOfTheirLives) {
    ParticlePool pool(64);
    ParticleEffect e = sparkle();
    // Without spreads and starting speed the four particles live equally long and move by gravity
    // alone, which makes the values below exact.
    e.lifetimeSpread = 0;
    e.speed = 0;
    e.speedSpread = 0;
    pool.burst(e, {0, 5, 0}, 4);
    pool.advance(0.25f);
    ASSERT_EQ(pool.live().size(), 4u);
    for (const Particle& p : pool.live()) {
        EXPECT_LT(p.position.y, 5.0f) << "gravity pulls it down";
        EXPECT_NEAR(p.lifeShare(), 0.5f, 1e-5f);
        EXPECT_NEAR(p.size(), 0.2f, 1e-5f) << "half way from 0.3 to 0.1";
        EXPECT_NEAR(p.colourNow().a, 0.5f, 1e-5f) << "half way to its end alpha";
    }
    pool.advance(0.2f);
    EXPECT_EQ(pool.live().size(), 4u) << "still alive at 0.45 s of 0.5";
    // 0.25 + 0.2 + 0.06 = 0.51 s, just past the lifetime of 0.5 s.
    pool.advance(0.06f);
    EXPECT_TRUE(pool.live().empty()) << "gone once past its lifetime";
}

TEST(ParticlePool, AFullPoolTakesWhatFitsCountsTheRestAndTakesMoreOnceSomeExpire) {
    // Room for two bursts of ten and half of a third: 10 + 10 + 5. The third drops 5 and the
    // fourth all 10, which makes 15.
    ParticlePool pool(25);
    ParticleEffect e = sparkle();
    e.lifetimeSpread = 0;
    EXPECT_EQ(pool.burst(e, {0, 0, 0}), 10u);
    EXPECT_EQ(pool.burst(e, {0, 0, 0}), 10u);
    EXPECT_EQ(pool.burst(e, {0, 0, 0}), 5u) << "only five slots were free";
    EXPECT_EQ(pool.dropped(), 5u);
    EXPECT_EQ(pool.burst(e, {0, 0, 0}), 0u);
    EXPECT_EQ(pool.dropped(), 15u);
    EXPECT_EQ(pool.live().size(), pool.capacity());
    // One step longer than the 0.5 s lifetime, so all 25 expire together.
    pool.advance(1);
    EXPECT_TRUE(pool.live().empty());
    EXPECT_EQ(pool.burst(e, {0, 0, 0}), 10u) << "expired slots are free again";
    EXPECT_EQ(pool.burst(e, {0, 0, 0}, 0), 0u);
    EXPECT_EQ(pool.burst(e, {0, 0, 0}, -4), 0u) << "no count throws nothing";
    // Unchanged: a count of zero or less asks for nothing, so nothing is counted as dropped.
    EXPECT_EQ(pool.dropped(), 15u);
}

TEST(ParticlePool, AfterWarmUpBurstsAndStepsNeitherAllocateNorMoveTheStorage) {
    engine::DebugLog log;
    engine::ParticleSystem system(log, 200);
    system.define("sparkle", sparkle());
    ParticleEffect confetti = sparkle();
    confetti.shape = ParticleShape::Flake;
    confetti.count = 60;
    confetti.spinDegrees = 720;
    system.define("confetti", confetti);
    TestWorld world;

    // The warm-up: the storage address is taken only after a first burst has gone in.
    system.burst("sparkle", {0, 0, 0});
    const Particle* storage = system.pool().live().data();
    const long during = allocationsDuring([&] {
        // Ten sparkles a frame that live 24 to 36 frames would need about 300 places, so the pool
        // of 200 fills even without the confetti.
        for (int frame = 0; frame < 600; ++frame) {
            system.burst("sparkle", {0, 1, 0});
            if (frame % 20 == 0) system.burst("confetti", {0, 2, 0});  // more than fits, now and then
            // Called directly, without ticking the world, so the count covers the particle system
            // and not the rest of a frame.
            system.afterFrame(*world, 1.0f / 60);
        }
    });
#ifndef PAWDO_SANITIZED_HEAP
    EXPECT_EQ(during, 0) << "no allocation per burst or per frame";
#else
    (void)during;
#endif
    EXPECT_EQ(system.pool().live().data(), storage) << "the storage never moved";
    EXPECT_LE(system.pool().live().size(), 200u);
    // Guards the test itself: without drops, the full-pool path would not have been measured.
    EXPECT_GT(system.pool().dropped(), 0u) << "the test did fill the pool";
}

TEST(ParticleSystem, BurstsByNameAnUnknownNameThrowsNothingWithOneLine) {
    engine::DebugLog log;
    engine::ParticleSystem system(log, 100);
    system.define("sparkle", sparkle());
    EXPECT_EQ(system.burst("sparkle", {0, 0, 0}), 10u);
    EXPECT_EQ(system.burst("sparkle", {0, 0, 0}, 2), 2u);
    EXPECT_EQ(system.burst("smoke", {0, 0, 0}), 0u);
    EXPECT_EQ(system.burst("smoke", {0, 0, 0}), 0u);
    // Two bursts of the unknown name, yet one line: a name missing from the effects is reported
    // once, not at each burst.
    EXPECT_EQ(log.count("Particles: no effect \"smoke\"; nothing is drawn for it"), 1u);
    EXPECT_EQ(system.pool().live().size(), 12u);
}

TEST(ParticleSystem, MovesWithTheWorldsScaledFramesAndEmptiesWhenASceneGoes) {
    TestWorld world;
    engine::ParticleSystem& system = engine::installParticles(*world, 64);
    EXPECT_EQ(world->coreSystems().particles, &system);
    ParticleEffect e = sparkle();
    e.lifetime = 1;
    // Equal lives of one second let the test time the end from the age of a single particle.
    e.lifetimeSpread = 0;
    system.define("sparkle", e);

    system.burst("sparkle", {0, 0, 0});
    world->time().timeScale = 0.5f;
    for (int i = 0; i < 60; ++i) world.tick();  // 1.2 s at half speed: 0.6 s of particle time
    ASSERT_EQ(system.pool().live().size(), 10u);
    EXPECT_NEAR(system.pool().live()[0].age, 0.6f, 0.02f);
    world->time().timeScale = 1;
    // 25 more frames of 0.02 s at full speed add 0.5 s to the age of 0.6, which passes the
    // lifetime of 1.
    for (int i = 0; i < 25; ++i) world.tick();
    EXPECT_TRUE(system.pool().live().empty());

    system.burst("sparkle", {0, 0, 0});
    // The hook is called with no frame in between, so the fresh particles go because of it and not
    // through age.
    system.beforeSceneUnload(*world);
    EXPECT_TRUE(system.pool().live().empty());
}

}  // namespace
