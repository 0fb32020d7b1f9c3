#include "engine/camera/camera.h"

#include "engine/camera/impulse_source.h"
#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"

namespace engine {

void Camera::describe(ClassBuilder<Camera>& d) {
    d.field("fieldOfView", &Camera::fieldOfView)
        .field("nearClip", &Camera::nearClip)
        .field("farClip", &Camera::farClip);
}

Vec3 Camera::shakeOffset() const {
    Vec3 offset(0.0f);
    for (const SceneObject* o = &object(); o; o = o->parent())
        for (const ImpulseSource* source : o->getComponents<ImpulseSource>()) offset += source->currentOffset();
    return offset;
}

Vec3 Camera::renderedPosition() const { return object().transform().position() + shakeOffset(); }

Quat Camera::renderedRotation() const { return object().transform().rotation(); }

}  // namespace engine
