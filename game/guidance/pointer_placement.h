// Where an edge-of-screen pointer to a target sits on the canvas: hidden
// while the target is anywhere on the canvas (under the HUD too), otherwise on the edge of the safe box in the
// target's direction from the middle of the screen (also for a target behind
// the camera), slid along that edge off any HUD button it would cover.
#pragma once

#include <span>

#include "engine/math/math.h"
#include "engine/ui/ui_rect.h"

namespace game {

// How the camera draws: the tangent of half its vertical field of view and
// the width over the height of the window it fills.
struct PointerLens {
    float tanHalfFov = 0.57735f;
    float aspect = 1080.0f / 1920.0f;
};

struct PointerPlacement {
    bool shown = false;
    engine::Vec2 position{0, 0};   // canvas units
    engine::Vec2 direction{0, 1};  // unit, canvas axes (y up): where the target lies
};

// Where a point in the camera's space (x right, y up, z along the view)
// falls on the canvas, which the window shows whole and centred; none when
// it is not in front of the camera.
bool projectToCanvas(const engine::Vec3& viewPoint, const PointerLens& lens, engine::Vec2& canvasPoint);

// `safe` is where a pointer's middle may sit (the canvas less a margin);
// `avoid` are the HUD buttons' boxes, already grown by the pointer's radius.
PointerPlacement placePointer(const engine::Vec3& viewPoint, const PointerLens& lens, const engine::UiBox& safe,
                              std::span<const engine::UiBox> avoid);

}  // namespace game
