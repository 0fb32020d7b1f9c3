#include "engine/camera/camera.h"

#include "engine/camera/impulse_source.h"
#include "engine/content/component_registry.h"

namespace engine {

void registerCameraParts(ComponentRegistry& registry) {
    registry.add<Camera>("Camera");
    registry.add<ImpulseSource>("ImpulseSource");
}

}  // namespace engine
