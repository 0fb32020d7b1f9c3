/*
 * Turns a mesh's box into model matrices, either stretching a unit box onto it or scaling a model
 * evenly to stand on its floor.
 */
#include "engine/render/gl/model_placement.h"

#include <algorithm>

#include "engine/render/gl/batch_writer.h"

namespace engine {

namespace {

Vec3 floorOf(const ModelPlacement& placement, Pivot pivot) {
    return pivot == Pivot::Feet ? placement.center : placement.center - Vec3(0, placement.size.y * 0.5f, 0);
}

}  // namespace

glm::mat4 fillBox(const ModelPlacement& placement, Pivot pivot) {
    const Vec3 middle = floorOf(placement, pivot) + Vec3(0, placement.size.y * 0.5f, 0);
    return placement.objectToWorld * partMatrix(middle, placement.size);
}

float fitScale(const ModelPlacement& placement, const Vec3& extent, Fit fit) {
    const Vec3 ratio = glm::abs(placement.size) / extent;
    // A size of 2, 2, 2 and an extent of 1, 2, 4 give ratios 2, 1, 0.5: Box scales by 0.5,
    // WidthAndHeight by 1, leaving the depth to overrun.
    return fit == Fit::Box ? std::min({ratio.x, ratio.y, ratio.z}) : std::min(ratio.x, ratio.y);
}

glm::mat4 fitOnFloor(const ModelPlacement& placement, const Vec3& extent, Pivot pivot, Fit fit) {
    const float scale = fitScale(placement, extent, fit);
    return placement.objectToWorld * translation(floorOf(placement, pivot)) * scaling(Vec3(scale));
}

}  // namespace engine
