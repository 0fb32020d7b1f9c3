// The order in which the UI is drawn: canvas by canvas from the bottom one,
// and within a canvas parents before children and earlier siblings before
// later ones, so what comes later is on top. Hidden objects and everything
// under them are left out; a canvas inside another is drawn as its own.
#pragma once

#include <vector>

#include "engine/math/math.h"

namespace engine {

class World;
class SceneObject;

std::vector<SceneObject*> uiDrawOrder(World& world);

// Whether a point on the canvas is inside every paged scroll view above
// the object: a view shows its pages only within its own box.
bool insideScrollViews(const SceneObject& object, Vec2 canvasPoint);

}  // namespace engine
