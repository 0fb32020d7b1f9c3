// Where a mesh's model goes: its object's world matrix and the box the
// mesh's `center` and `size` give in the object's own space. Models that
// stand on the ground (a wolf, a fire, a tower) have their feet at `center`
// and rise `size.y` above it, as a character stands on its object's origin;
// a coin floats centred on `center`. Models that must not be squashed keep
// their own proportions and are as large as fits the box.
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"

namespace engine {

struct ModelPlacement {
    glm::mat4 objectToWorld{1.0f};
    Vec3 center{0, 0, 0};
    Vec3 size{1, 1, 1};
};

// Whether `center` is the model's feet or its middle.
enum class Pivot { Feet, Middle };

// Which sides of the box a model must fit: all three, or only its width and
// height (a creature seen from behind; its length follows from its shape).
enum class Fit { Box, WidthAndHeight };

// The unit box (-0.5 to 0.5) stretched onto the mesh's box.
glm::mat4 fillBox(const ModelPlacement& placement, Pivot pivot = Pivot::Middle);

// Model units to world: a model whose floor is y = 0, centred on x and z,
// `extent` across, scaled uniformly to fit the mesh's box and set on its floor.
glm::mat4 fitOnFloor(const ModelPlacement& placement, const Vec3& extent, Pivot pivot, Fit fit = Fit::Box);

// The uniform scale fitOnFloor uses.
float fitScale(const ModelPlacement& placement, const Vec3& extent, Fit fit = Fit::Box);

}  // namespace engine
