// How the scene is seen this frame (the CameraView of frame_facts.h): the
// first shown, enabled Camera of the world, drawn from its shaken pose.
#pragma once

#include "engine/internal_only.h"

#include "engine/math/math.h"
#include "engine/render/gl/frame_facts.h"

namespace engine {

class World;

CameraView cameraViewFor(World& world, Vec2 viewportPixels);

}  // namespace engine
