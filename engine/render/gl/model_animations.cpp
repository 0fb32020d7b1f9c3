/*
 * Gives each object a pose that blends smoothly when its animation clip changes. poseFor keeps one
 * state per object, advances its blend and marks it seen; endFrame, run after the frame's poseFor
 * calls, drops the states not seen and clears the marks.
 */
#include "engine/render/gl/internal/model_animations.h"

#include <algorithm>

#include "engine/animation/animator.h"
#include "engine/scene/scene_object.h"

namespace engine {

const Animator* animatorFor(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent())
        if (const Animator* animator = o->getComponent<Animator>(); animator && animator->isEnabled()) return animator;
    return nullptr;
}

ModelPose ModelAnimations::poseFor(const SceneObject& object, const ModelDefinition& model, float frameSeconds) {
    const ObjectHandle handle = object.handle();
    auto [entry, created] = states_.try_emplace((std::uint64_t{handle.index} << 32) | handle.generation);
    State& state = entry->second;
    const Animator* animator = animatorFor(object);
    const std::string_view clip = animator ? animator->currentClipName() : std::string_view{};
    const ModelPose target = model.poseFor(clip, animator ? animator->normalizedTime() : 0.0f);
    if (clip != state.clip) {
        // A change in mid-blend starts from the pose last shown, so nothing jumps; an object new
        // here starts at the target itself.
        state.from = created ? target : state.shown;
        state.clip = std::string(clip);
        state.sinceChange = 0;
    } else {
        state.sinceChange += frameSeconds;
    }
    const float t = std::clamp(state.sinceChange / kCrossfadeSeconds, 0.0f, 1.0f);
    // Smoothstep: a quarter of the way through, the weight is 0.25 * 0.25 * 2.5 = 0.156.
    state.shown = easeTowards(state.from, target, t * t * (3 - 2 * t));
    state.seen = true;
    return state.shown;
}

void ModelAnimations::endFrame() {
    std::erase_if(states_, [](const auto& entry) { return !entry.second.seen; });
    for (auto& [key, state] : states_) state.seen = false;
}

}  // namespace engine
