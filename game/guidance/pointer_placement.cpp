#include "game/guidance/pointer_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "engine/ui/canvas.h"

namespace game {

namespace {

constexpr float kInFront = 0.05f;  // nearer than this (or behind) a point has no place on screen

const engine::Vec2 kMiddle = engine::kCanvasReferenceSize * 0.5f;

// Canvas units from the middle to the window's edge, one unit of the
// projection: the canvas fills the window's height, or its width in a
// window taller than the canvas.
float canvasUnitsPerTan(const PointerLens& lens) {
    return std::max(kMiddle.y, kMiddle.x / std::max(lens.aspect, 0.01f));
}

// Where the target lies from the middle of the screen. Behind the camera
// its sideways and up-down offsets still say which way to turn.
engine::Vec2 directionOf(const engine::Vec3& viewPoint, const PointerLens& lens) {
    engine::Vec2 seen;
    engine::Vec2 way = projectToCanvas(viewPoint, lens, seen) ? seen - kMiddle : engine::Vec2(viewPoint.x, viewPoint.y);
    if (glm::length(way) < 1e-4f) way = {0, -1};  // straight behind: down, the way back
    return glm::normalize(way);
}

// The point of the safe box's edge that the ray from the middle meets.
engine::Vec2 onEdge(engine::Vec2 from, engine::Vec2 way, const engine::UiBox& safe) {
    float reach = std::numeric_limits<float>::max();
    if (way.x > 0) reach = std::min(reach, (safe.max.x - from.x) / way.x);
    if (way.x < 0) reach = std::min(reach, (safe.min.x - from.x) / way.x);
    if (way.y > 0) reach = std::min(reach, (safe.max.y - from.y) / way.y);
    if (way.y < 0) reach = std::min(reach, (safe.min.y - from.y) / way.y);
    return from + way * std::max(reach, 0.0f);
}

bool strictlyInside(const engine::UiBox& box, engine::Vec2 p) {
    return p.x > box.min.x && p.x < box.max.x && p.y > box.min.y && p.y < box.max.y;
}

const engine::UiBox* boxHolding(std::span<const engine::UiBox> boxes, engine::Vec2 p) {
    for (const engine::UiBox& box : boxes)
        if (strictlyInside(box, p)) return &box;
    return nullptr;
}

// Slides along the safe box's edge (up or down on a side, sideways on the
// top or bottom) one way past each box in turn; none when the edge ends first.
std::optional<engine::Vec2> slideOneWay(engine::Vec2 p, int axis, float way, std::span<const engine::UiBox> boxes,
                                        const engine::UiBox& safe) {
    for (std::size_t pass = 0; pass <= boxes.size(); ++pass) {
        const engine::UiBox* box = boxHolding(boxes, p);
        if (!box) return p;
        p[axis] = way < 0 ? box->min[axis] : box->max[axis];
        if (p[axis] < safe.min[axis] || p[axis] > safe.max[axis]) return std::nullopt;
    }
    return std::nullopt;
}

// Off the HUD's boxes: the nearer way first, else the other; a point that
// can go neither way stays (the HUD then covers it rather than the pointer
// leaving the edge).
engine::Vec2 clearOf(engine::Vec2 p, std::span<const engine::UiBox> boxes, const engine::UiBox& safe) {
    const engine::UiBox* box = boxHolding(boxes, p);
    if (!box) return p;
    const int axis = (p.x <= safe.min.x + 0.5f || p.x >= safe.max.x - 0.5f) ? 1 : 0;
    const float nearer = (p[axis] - box->min[axis] < box->max[axis] - p[axis]) ? -1.0f : 1.0f;
    if (const auto slid = slideOneWay(p, axis, nearer, boxes, safe)) return *slid;
    if (const auto slid = slideOneWay(p, axis, -nearer, boxes, safe)) return *slid;
    return p;
}

}  // namespace

bool projectToCanvas(const engine::Vec3& viewPoint, const PointerLens& lens, engine::Vec2& canvasPoint) {
    if (viewPoint.z < kInFront) return false;
    const float perTan = canvasUnitsPerTan(lens) / (viewPoint.z * lens.tanHalfFov);
    canvasPoint = kMiddle + engine::Vec2(viewPoint.x, viewPoint.y) * perTan;
    return true;
}

PointerPlacement placePointer(const engine::Vec3& viewPoint, const PointerLens& lens, const engine::UiBox& safe,
                              std::span<const engine::UiBox> avoid) {
    PointerPlacement placement;
    engine::Vec2 seen;
    const engine::UiBox screen{{0, 0}, engine::kCanvasReferenceSize};
    if (projectToCanvas(viewPoint, lens, seen) && screen.contains(seen)) return placement;
    placement.shown = true;
    placement.direction = directionOf(viewPoint, lens);
    placement.position = clearOf(onEdge(kMiddle, placement.direction, safe), avoid, safe);
    return placement;
}

}  // namespace game
