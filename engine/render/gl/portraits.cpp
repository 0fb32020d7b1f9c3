#include "engine/render/gl/internal/portraits.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/frame_source.h"
#include "engine/render/gl/internal/batch_writer.h"
#include "engine/render/scene_looks.h"
#include "engine/ui/ui_model.h"

namespace engine {

namespace {

constexpr float kFieldOfView = 28;          // degrees, narrow: a portrait, not a scene
constexpr Vec3 kViewFrom{0, 0.42f, -1};     // in front of the model and a little above
constexpr float kFill = 0.8f;               // of the bounding sphere kept inside the box

glm::mat4 turnedAbout(float degrees) {
    return glm::rotate(glm::mat4(1.0f), glm::radians(degrees), glm::vec3(0, 1, 0));
}

float clipTime(const UiModel& part, double seconds) {
    if (part.clipSeconds <= 0) return 0;
    // fmod keeps the sign of its input, so -0.25 becomes 0.75 and the result stays from 0 to 1.
    const double t = std::fmod(seconds / part.clipSeconds, 1.0);
    return static_cast<float>(t < 0 ? t + 1 : t);
}

}  // namespace

// Cuts the box to the window, rounds outward to whole pixels and flips y, as GL counts from the
// bottom: rows 100 to 250 of a window 600 high give y 350, height 150.
PortraitViewport glViewportOf(const PixelBox& box, Vec2 windowSize) {
    const int x0 = static_cast<int>(std::floor(std::max(box.min.x, 0.0f)));
    const int x1 = static_cast<int>(std::ceil(std::min(box.max.x, windowSize.x)));
    const int top = static_cast<int>(std::floor(std::max(box.min.y, 0.0f)));
    const int bottom = static_cast<int>(std::ceil(std::min(box.max.y, windowSize.y)));
    return {x0, static_cast<int>(windowSize.y) - bottom, x1 - x0, bottom - top};
}

bool Portraits::build(const FrameSource& source, const PortraitRequest& request, Vec2 viewportSize) {
    const UiModel& part = *request.part;
    batches_.clear();
    const ModelDefinition* model = source.looks.models().find(part.model);
    if (!model) {
        if (warned_.insert(part.model).second)
            source.log.write("UiModel: no model \"" + part.model + "\" (on \"" + part.object().name() + "\"), not drawn");
        return false;
    }
    const double seconds = source.seconds;
    const float angle = part.startAngle + static_cast<float>(std::fmod(seconds * part.turnSpeed, 360.0));
    ModelInput input{{turnedAbout(angle), {0, 0, 0}, {1, 1, 1}}, {1, 1, 1, 1}, part.look, seconds, {}};
    if (model->isPosed()) input.pose = model->poseFor(part.clip, clipTime(part, seconds));
    built_.clear();
    model->build(input, built_);
    BatchWriter out(*primitives_, batches_);
    for (const ModelPart& p : built_.parts) out.add(p);
    frame(built_.bounds, viewportSize);
    return true;
}

// The bounds' diagonal does not change as the model turns, so the camera
// keeps its distance and the portrait does not breathe in and out.
void Portraits::frame(const glm::mat4& bounds, Vec2 viewportSize) {
    const Vec3 centre(bounds * glm::vec4(0, 0, 0, 1));
    // A w of 0 leaves the translation out of the diagonal: a 2 by 1 by 2 box gives length 3,
    // radius 1.5. The minimum keeps the camera off its target, where lookAtLH would have no
    // direction.
    const float radius = std::max(0.5f * glm::length(Vec3(bounds * glm::vec4(1, 1, 1, 0))), 1e-3f);
    const float aspect = viewportSize.x / std::max(viewportSize.y, 1.0f);
    const float halfVertical = glm::radians(kFieldOfView) * 0.5f;
    // In a box taller than wide the width is the tighter limit: at aspect 0.5 the 14 degree half
    // angle drops to about 7.1.
    const float halfNarrowest = std::min(halfVertical, std::atan(std::tan(halfVertical) * aspect));
    const float distance = kFill * radius / std::sin(halfNarrowest);
    CameraView& v = view_;
    v = CameraView{};
    v.viewport = viewportSize;
    v.fieldOfView = kFieldOfView;
    v.position = centre + glm::normalize(kViewFrom) * distance;
    v.nearClip = std::max(distance - 2 * radius, 0.01f);
    v.farClip = distance + 2 * radius;
    v.view = glm::lookAtLH(v.position, centre, Vec3(0, 1, 0));
    v.projection = glm::perspectiveLH_NO(halfVertical * 2, aspect, v.nearClip, v.farClip);
    v.viewProjection = v.projection * v.view;
}

}  // namespace engine
