// The camera a scene is seen through: its lens, and the pose it is drawn
// from, which is its object's pose shaken by impulse sources on the object
// or on any object above it.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace engine {

class ComponentRegistry;

class Camera : public Component {
public:
    static void describe(ClassBuilder<Camera>& d);

    float fieldOfView = 60.0f;  // vertical, in degrees
    float nearClip = 0.3f;      // nearest and farthest distance drawn
    float farClip = 1000.0f;
    // What the camera follows (set by whoever moves it; none by default).
    // The renderer draws anything between the camera and `target`'s
    // position raised by `targetRise` see-through, so it never hides it.
    ObjectRef target;
    float targetRise = 0.6f;
    // The width over the height of the view it was last drawn into: the
    // renderer keeps it up to date; headless runs keep the canvas's own.
    float viewAspect = 1080.0f / 1920.0f;

    // The sum of the shakes on this object and its parents.
    Vec3 shakeOffset() const;
    Vec3 renderedPosition() const;
    Quat renderedRotation() const;
};

void registerCameraParts(ComponentRegistry& registry);

}  // namespace engine
