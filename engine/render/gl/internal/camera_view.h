// How the scene is seen this frame (the CameraView of frame_facts.h): the
// first shown, enabled Camera of the world, drawn from its shaken pose;
// and the camera's line of sight to the object it follows.
#pragma once

#include "engine/internal_only.h"

#include <optional>

#include "engine/math/math.h"
#include "engine/render/gl/frame_facts.h"

namespace engine {

class SceneObject;
class World;

CameraView cameraViewFor(World& world, Vec2 viewportPixels);

// From the camera to the point of its target that must stay in sight.
struct CameraSight {
    Vec3 from;
    Vec3 to;
    const SceneObject* target;
};

// None when the camera follows nothing (or there is no camera).
std::optional<CameraSight> cameraSightFor(World& world, const CameraView& view);

}  // namespace engine
