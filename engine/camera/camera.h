// The camera a scene is seen through: its lens, and the pose it is drawn
// from, which is its object's pose shaken by impulse sources on the object
// or on any object above it.
#pragma once

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class ComponentRegistry;

class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClip = 0.3f;      // nearest and farthest distance drawn
    float farClip = 1000.0f;

    // The sum of the shakes on this object and its parents.
    Vec3 shakeOffset() const;
    Vec3 renderedPosition() const;
    Quat renderedRotation() const;
};

void registerCameraParts(ComponentRegistry& registry);

}  // namespace engine
