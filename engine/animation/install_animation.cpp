#include "engine/animation/install_animation.h"

#include "engine/animation/animation_system.h"
#include "engine/animation/animator.h"

namespace engine {

void installAnimation(World& world) {
    world.coreSystems().animation = &world.addSystem(std::make_unique<AnimationSystem>(world.content().root()));
}

void registerAnimationParts(ComponentRegistry& registry) {
    registry.add<Animator>("Animator").field("controller", &Animator::controller);
}

}  // namespace engine
