// Runs every animator of a world once per frame, after the frame and
// after-frame steps, with the scaled frame time (so a time scale of 0
// freezes them and a covering advert pauses them), and owns the world's
// controller library.
#pragma once

#define PAWDO_INTERNAL_OF animation
#include "engine/internal_only.h"

#include <filesystem>
#include <vector>

#include "engine/animation/internal/controller_library.h"
#include "engine/world/engine_system.h"

namespace engine {

class Animator;

class AnimationSystem : public EngineSystem {
public:
    explicit AnimationSystem(std::filesystem::path contentRoot) : controllers_(std::move(contentRoot)) {}

    ControllerLibrary& controllers() { return controllers_; }

    // Animators join when created and leave when destroyed.
    void add(Animator& animator) { animators_.push_back(&animator); }
    void remove(Animator& animator);

    void afterFrame(World& world, float seconds) override;

private:
    ControllerLibrary controllers_;
    std::vector<Animator*> animators_;  // in creation order
};

}  // namespace engine
