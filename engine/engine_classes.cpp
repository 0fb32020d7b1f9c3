#include "engine/engine_classes.h"

#include "engine/audio/install_audio.h"
#include "engine/navigation/install_navigation.h"
#include "engine/physics/install_physics.h"

namespace engine {

void registerEngineClasses(ComponentRegistry& registry) {
    registerAudioParts(registry);
    registerPhysicsParts(registry);
    registerNavigationParts(registry);
}

}  // namespace engine
