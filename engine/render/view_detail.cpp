#include "engine/render/view_detail.h"

#include <algorithm>
#include <iterator>

namespace engine {

namespace {

constexpr float kBoxMargin = 0.6f;      // half a unit box, with a fifth to spare
constexpr float kScreenMargin = 1.05f;  // a little past the screen's edges, for outlines

}  // namespace

// In clip space each side of the view is a half-space (x beyond w, and so
// on); a box is out of view only when all eight corners are beyond the same side.
bool boxMayShow(const glm::mat4& viewProjection, const glm::mat4& box) {
    const glm::mat4 toClip = viewProjection * box;
    int beyond[6] = {0, 0, 0, 0, 0, 0};
    for (int corner = 0; corner < 8; ++corner) {
        const glm::vec4 local((corner & 1) ? kBoxMargin : -kBoxMargin, (corner & 2) ? kBoxMargin : -kBoxMargin,
                              (corner & 4) ? kBoxMargin : -kBoxMargin, 1.0f);
        const glm::vec4 c = toClip * local;
        const float w = c.w * kScreenMargin;
        beyond[0] += c.x < -w;
        beyond[1] += c.x > w;
        beyond[2] += c.y < -w;
        beyond[3] += c.y > w;
        beyond[4] += c.z < -c.w;
        beyond[5] += c.z > c.w;
    }
    return std::none_of(std::begin(beyond), std::end(beyond), [](int side) { return side == 8; });
}

Detail detailFor(const DetailView& view, const glm::mat4& box) {
    if (view.pixelsPerUnit <= 0) return Detail::Full;
    const float radius = 0.5f * std::max({glm::length(Vec3(box[0])), glm::length(Vec3(box[1])), glm::length(Vec3(box[2]))});
    const float distance = glm::length(Vec3(box[3]) - view.camera);
    if (distance <= radius) return Detail::Full;
    const float pixels = radius / distance * view.pixelsPerUnit;
    if (pixels >= kFullDetailPixels) return Detail::Full;
    return pixels >= kMediumDetailPixels ? Detail::Medium : Detail::Coarse;
}

}  // namespace engine
