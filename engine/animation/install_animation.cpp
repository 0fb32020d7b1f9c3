#include "engine/animation/animation.h"

#include "engine/animation/animator.h"
#include "engine/animation/internal/animation_system.h"
#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installAnimation(World& world) {
    // The system is handed over to the world; coreSystems keeps only a plain pointer to it.
    world.coreSystems().animation = &world.addSystem(std::make_unique<AnimationSystem>(world.content().root()));
}

void registerAnimationParts(ComponentRegistry& registry) {
    registry.add<Animator>("Animator");
}

}  // namespace engine
