/*
 * Steps the registered animators after each frame, passing over disabled ones and those whose
 * object is hidden or destroyed, so no time passes for them here.
 */
#include "engine/animation/internal/animation_system.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace engine {

void AnimationSystem::remove(Animator& animator) { std::erase(animators_, &animator); }

void AnimationSystem::afterFrame(World& /*world*/, float seconds) {
    for (Animator* animator : animators_) {
        const SceneObject& object = animator->object();
        if (animator->isEnabled() && object.isShown() && !object.isDestroyed()) animator->advance(seconds);
    }
}

}  // namespace engine
