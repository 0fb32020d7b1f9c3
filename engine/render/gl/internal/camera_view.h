// How the scene is seen this frame (the CameraView of frame_facts.h): the
// first shown, enabled Camera of the world, drawn from its shaken pose;
// and the camera's line of sight to the object it follows.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"
#include "engine/render/gl/frame_facts.h"

namespace engine {

class SceneObject;
struct FrameSource;

CameraView cameraViewFor(const FrameSource& source, Vec2 viewportPixels);

// Window pixels that a unit spans one unit in front of the camera.
float pixelsPerUnit(const CameraView& view);

// The world direction (normalised) from `from` through a point of the
// screen (normalised device x and y), given the view's inverse
// view-projection matrix; one inverse serves many points.
Vec3 rayThroughScreen(const glm::mat4& screenToWorld, const Vec3& from, Vec2 ndc);

// From the camera to the point of its target that must stay in sight.
struct CameraSight {
    Vec3 from;
    Vec3 to;
    const SceneObject* target;
};

// None when the camera follows nothing (or there is no camera).
std::optional<CameraSight> cameraSightFor(const FrameSource& source, const CameraView& view);

}  // namespace engine
