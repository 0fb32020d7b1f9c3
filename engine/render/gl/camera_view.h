// How the scene is seen this frame: the first shown, enabled Camera of the
// world (drawn from its shaken pose), or a default view when the scene has
// none (menus). The engine's axes are left-handed (x right, y up, z
// forward), so the view and projection are the left-handed kind.
#pragma once

#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"

namespace engine {

class World;

struct CameraView {
    bool fromCamera = false;
    Vec3 position{0, 1, -10};
    Quat rotation = kIdentityRotation;
    float fieldOfView = 60;
    float nearClip = 0.3f;
    float farClip = 1000;
    Vec2 viewport{1, 1};  // pixels
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    glm::mat4 viewProjection{1.0f};
};

CameraView cameraViewFor(World& world, Vec2 viewportPixels);

// Window pixel (origin top-left, y down) of a world point; none behind the camera.
std::optional<Vec2> projectToWindow(const CameraView& view, const Vec3& worldPoint);
// The world direction (normalised) seen through a window pixel.
Vec3 directionThroughPixel(const CameraView& view, Vec2 windowPixel);

}  // namespace engine
