// Which colliders of a scene are navigation scenery (solid, static, shown)
// and the triangles they give the navigation mesh.
#pragma once

#include <vector>

#include "engine/navigation/nav_geometry.h"

namespace engine {

class Collider;
class SceneObject;
class World;

// An enabled collider the physics counts as scenery (solid, no rigid body,
// no character mover), on an object that is not a navigation agent nor
// carried by one.
bool isNavScenery(const Collider& collider);

// Boxes as they are; spheres and capsules by the box around them, which
// keeps agents clear of them at the cost of a little room at their sides.
void addCollider(NavGeometry& geometry, const Collider& collider);

// The scenery of every shown object, or, when `roots` is not empty, of the
// shown objects at or under one of them.
NavGeometry gatherScenery(const World& world, const std::vector<const SceneObject*>& roots);

}  // namespace engine
