/*
 * Passes one registry through the animation, audio, camera, physics, render, navigation and UI
 * registration functions, in that order; a further area's parts join by another call here.
 */
#include "engine/engine_classes.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio.h"
#include "engine/camera/camera.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/physics.h"
#include "engine/render/render.h"
#include "engine/ui/ui.h"

namespace engine {

void registerEngineClasses(ComponentRegistry& registry) {
    registerAnimationParts(registry);
    registerAudioParts(registry);
    registerCameraParts(registry);
    registerPhysicsParts(registry);
    registerRenderParts(registry);
    registerNavigationParts(registry);
    registerUiParts(registry);
}

}  // namespace engine
