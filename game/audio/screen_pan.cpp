#include "game/audio/screen_pan.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/camera/camera.h"
#include "engine/scene/scene_object.h"

namespace game {

namespace {

constexpr float kEdgePan = 0.5f;

engine::Camera* sceneCamera(engine::World& world) {
    for (engine::SceneObject* object : world.objects()) {
        if (!object->isShown() || object->isDestroyed()) continue;
        if (auto* camera = object->getComponent<engine::Camera>(); camera && camera->isEnabled()) return camera;
    }
    return nullptr;
}

}  // namespace

float screenPan(engine::World& world, const engine::Vec3& point) {
    const engine::Camera* camera = sceneCamera(world);
    if (!camera) return 0;
    const engine::Vec3 eye = camera->renderedPosition();
    const engine::Quat turn = camera->renderedRotation();
    const glm::mat4 view = glm::lookAtLH(eye, eye + engine::forwardOf(turn), engine::upOf(turn));
    const glm::mat4 projection =
        glm::perspectiveLH_NO(glm::radians(camera->fieldOfView), camera->viewAspect, camera->nearClip, camera->farClip);
    const glm::vec4 clip = projection * view * glm::vec4(point, 1.0f);
    if (clip.w <= 1e-4f) return 0;
    return std::clamp(clip.x / clip.w, -1.0f, 1.0f) * kEdgePan;
}

float followedPan(engine::World& world) {
    const engine::Camera* camera = sceneCamera(world);
    if (!camera || !camera->target) return 0;
    return screenPan(world, camera->target->transform().position());
}

}  // namespace game
