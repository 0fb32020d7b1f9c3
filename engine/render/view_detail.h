// How much of the scene a frame draws, and how finely: a part whose box
// lies wholly beyond one side of the camera's view is left out, so a long
// stage costs what is on screen, and round parts that show small on screen
// get fewer facets. Plain geometry, so headless tests check both.
#pragma once

#include <cstddef>

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"

namespace engine {

// Whether a unit box placed by `box` (a cube from -0.5 to 0.5 in each axis
// mapped into the world) may show through `viewProjection`. The box is taken
// a little larger than it is, for outlines and parts that reach past it.
bool boxMayShow(const glm::mat4& viewProjection, const glm::mat4& box);

// How finely a round primitive is faceted. Flat primitives, and the forms
// that are coarse already, are the same at every level.
enum class Detail { Full, Medium, Coarse };
inline constexpr std::size_t kDetailLevels = 3;

// Where parts are seen from: a part's radius on screen is its radius over
// its distance from the camera times `pixelsPerUnit`. Zero draws
// everything at full detail (portraits, which fill their box).
struct DetailView {
    Vec3 camera{0.0f};
    float pixelsPerUnit = 0;  // window pixels a unit spans one unit in front of the camera
};

// Radii on screen, in window pixels, from which a round part gets full and
// medium detail: at either level a facet of a part at its threshold spans
// about ten pixels.
inline constexpr float kFullDetailPixels = 48;
inline constexpr float kMediumDetailPixels = 20;

// The detail for a part that fills `box` (a unit box in the world).
Detail detailFor(const DetailView& view, const glm::mat4& box);

}  // namespace engine
