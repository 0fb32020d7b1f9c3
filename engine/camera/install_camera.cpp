/*
 * Binds the names used in content files to the members of the camera classes, so renaming a string
 * here breaks files that use it.
 */
#include "engine/camera/camera.h"

#include "engine/camera/impulse_source.h"
#include "engine/content/component_registry.h"

namespace engine {

void registerCameraParts(ComponentRegistry& registry) {
    // `target` and `targetRise` are not registered, so content cannot set them by field name; code
    // does.
    registry.add<Camera>("Camera")
        .field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip);
    registry.add<ImpulseSource>("ImpulseSource")
        .field("amplitude", &ImpulseSource::amplitude)
        .field("duration", &ImpulseSource::duration)
        .field("frequency", &ImpulseSource::frequency)
        .field("direction", &ImpulseSource::direction)
        .operation("GenerateImpulse", &ImpulseSource::GenerateImpulse);
}

}  // namespace engine
