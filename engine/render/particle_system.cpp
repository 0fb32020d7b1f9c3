/*
 * Connects named effects to the world's particle pool. The game defines effects first, then bursts
 * them by name: the name is looked up and the pool does the throwing. An unknown name yields zero
 * particles and is logged once.
 */
#include <cassert>
#include <memory>
#include <utility>

#include "engine/device/debug_log.h"
#include "engine/render/particles.h"
#include "engine/world/world.h"

namespace engine {

ParticleSystem::ParticleSystem(DebugLog& log, std::size_t capacity) : log_(&log), pool_(capacity) {}

void ParticleSystem::define(std::string name, ParticleEffect effect) {
    assert(effect.lifetime > 0);
    // The emplace runs outside the assert, so effects are still defined when asserts are compiled
    // out.
    [[maybe_unused]] const bool added = effects_.emplace(std::move(name), std::move(effect)).second;
    assert(added && "an effect is defined once");
}

const ParticleEffect* ParticleSystem::find(std::string_view name) const {
    auto it = effects_.find(name);
    return it == effects_.end() ? nullptr : &it->second;
}

std::vector<std::string> ParticleSystem::names() const {
    std::vector<std::string> out;
    for (const auto& [name, effect] : effects_) out.push_back(name);
    return out;
}

const ParticleEffect* ParticleSystem::effectOrWarn(std::string_view name) {
    const ParticleEffect* effect = find(name);
    // The insertion succeeds only the first time a name is missing, which keeps a burst repeated
    // every frame from flooding the log.
    if (!effect && warned_.emplace(name).second)
        log_->write("Particles: no effect \"" + std::string(name) + "\"; nothing is drawn for it");
    return effect;
}

std::size_t ParticleSystem::burst(std::string_view name, const Vec3& at) {
    const ParticleEffect* effect = effectOrWarn(name);
    return effect ? pool_.burst(*effect, at) : 0;
}

std::size_t ParticleSystem::burst(std::string_view name, const Vec3& at, int count) {
    const ParticleEffect* effect = effectOrWarn(name);
    return effect ? pool_.burst(*effect, at, count) : 0;
}

ParticleSystem& installParticles(World& world, std::size_t capacity) {
    ParticleSystem& system = world.addSystem(std::make_unique<ParticleSystem>(world.log(), capacity));
    // This is a plain pointer to the system just handed to the world, giving other code direct
    // access.
    world.coreSystems().particles = &system;
    return system;
}

}  // namespace engine
