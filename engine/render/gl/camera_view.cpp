#include "engine/render/gl/internal/camera_view.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/render/frame_source.h"

namespace engine {

namespace {

Camera* findCamera(const FrameSource& source) {
    for (SceneObject* object : source.objects) {
        if (!object->isShown() || object->isDestroyed()) continue;
        if (Camera* camera = object->getComponent<Camera>(); camera && camera->isEnabled()) return camera;
    }
    return nullptr;
}

}  // namespace

CameraView cameraViewFor(const FrameSource& source, Vec2 viewportPixels) {
    CameraView v;
    v.viewport = glm::max(viewportPixels, Vec2(1, 1));
    if (Camera* camera = findCamera(source)) {
        camera->viewAspect = v.viewport.x / v.viewport.y;  // what screen-space guides on the canvas project with
        v.fromCamera = true;
        v.position = camera->renderedPosition();
        v.rotation = camera->renderedRotation();
        v.fieldOfView = camera->fieldOfView;
        v.nearClip = camera->nearClip;
        v.farClip = camera->farClip;
    } else {
        v.rotation = eulerDegrees({-12, 0, 0});  // a little up, so the menus stand before the sky
    }
    const Vec3 forward = forwardOf(v.rotation);
    v.view = glm::lookAtLH(v.position, v.position + forward, upOf(v.rotation));
    v.projection = glm::perspectiveLH_NO(glm::radians(v.fieldOfView), v.viewport.x / v.viewport.y, v.nearClip, v.farClip);
    v.viewProjection = v.projection * v.view;
    return v;
}

std::optional<CameraSight> cameraSightFor(const FrameSource& source, const CameraView& view) {
    const Camera* camera = findCamera(source);
    if (!camera || !camera->target) return std::nullopt;
    const SceneObject& target = *camera->target;
    return CameraSight{view.position, target.transform().position() + Vec3(0, camera->targetRise, 0), &target};
}

std::optional<Vec2> projectToWindow(const CameraView& view, const Vec3& worldPoint) {
    const glm::vec4 clip = view.viewProjection * glm::vec4(worldPoint, 1.0f);
    // Here w is the depth in front of the eye: near zero the division blows up, and below zero the
    // point would appear mirrored.
    if (clip.w <= 1e-5f) return std::nullopt;
    const Vec2 ndc = Vec2(clip) / clip.w;
    // In an 800 by 600 viewport, ndc (0.5, 0.5) lands on pixel (600, 150), as y is flipped.
    return Vec2((ndc.x * 0.5f + 0.5f) * view.viewport.x, (0.5f - ndc.y * 0.5f) * view.viewport.y);
}

// Holds at distance 1, so divide by the depth: 600 pixels high at 90 degrees gives 300.
float pixelsPerUnit(const CameraView& view) {
    return view.viewport.y / (2 * std::tan(glm::radians(view.fieldOfView) * 0.5f));
}

Vec3 rayThroughScreen(const glm::mat4& screenToWorld, const Vec3& from, Vec2 ndc) {
    // Depth 1 is the far plane in the projection's -1 to 1 range.
    const glm::vec4 far = screenToWorld * glm::vec4(ndc, 1.0f, 1.0f);
    return glm::normalize(Vec3(far) / far.w - from);
}

Vec3 directionThroughPixel(const CameraView& view, Vec2 windowPixel) {
    const Vec2 ndc((windowPixel.x / view.viewport.x) * 2 - 1, 1 - (windowPixel.y / view.viewport.y) * 2);
    return rayThroughScreen(glm::inverse(view.viewProjection), view.position, ndc);
}

}  // namespace engine
