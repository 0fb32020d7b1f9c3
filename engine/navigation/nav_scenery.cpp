/*
 * Turns the colliders of a world into the boxes a navigation mesh is built from. gatherScenery
 * drops objects that are hidden, destroyed or outside the roots, puts the colliders of the rest
 * through isNavScenery, and lets addCollider choose the conversion by shape. All of them append to
 * the one NavGeometry passed along by reference.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "engine/navigation/nav_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace engine {

namespace {

float largestScale(const Transform& transform) {
    // Absolute values make a mirrored scale count by its size: (-3, 1, 2) gives 3.
    const Vec3 s = glm::abs(transform.lossyScale());
    return std::max({s.x, s.y, s.z});
}

void addBoxCollider(NavGeometry& geometry, const BoxCollider& box) {
    const Transform& transform = box.object().transform();
    const Vec3 half = box.size * 0.5f;
    std::array<Vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        // Bits 0, 1 and 2 of i choose the sign of x, y and z, so corner 5 (binary 101) is +x, -y,
        // +z.
        const Vec3 local(i & 1 ? half.x : -half.x, i & 2 ? half.y : -half.y, i & 4 ? half.z : -half.z);
        corners[i] = transform.transformPoint(box.center + local);
    }
    geometry.addBox(corners);
}

void addSphereCollider(NavGeometry& geometry, const SphereCollider& sphere) {
    const Transform& transform = sphere.object().transform();
    const Vec3 centre = transform.transformPoint(sphere.center);
    const Vec3 reach(sphere.radius * largestScale(transform));
    geometry.addAxisAlignedBox(centre - reach, centre + reach);
}

void addCapsuleCollider(NavGeometry& geometry, const CapsuleCollider& capsule) {
    assert(capsule.direction >= 0 && capsule.direction <= 2 && "capsule direction is 0, 1 or 2");
    const Transform& transform = capsule.object().transform();
    Vec3 axis(0.0f);
    // Half the straight part: height 2 and radius 0.5 leave 0.5 on each side of the centre. A
    // height below two radii gives 0, which makes the capsule a sphere.
    axis[capsule.direction] = std::max(0.0f, capsule.height * 0.5f - capsule.radius);
    const Vec3 a = transform.transformPoint(capsule.center - axis);
    const Vec3 b = transform.transformPoint(capsule.center + axis);
    // Radius scaled by the largest of the object's scales, the way a capsule keeps round ends.
    const Vec3 reach(capsule.radius * largestScale(transform));
    // The object's rotation can put either end lower on an axis, so the bounds are taken component
    // by component.
    geometry.addAxisAlignedBox(glm::min(a, b) - reach, glm::max(a, b) + reach);
}

bool atOrUnder(const SceneObject& object, const std::vector<const SceneObject*>& roots) {
    // The walk starts at the object itself, so a root counts as being under itself.
    for (const SceneObject* o = &object; o; o = o->parent())
        if (std::find(roots.begin(), roots.end(), o) != roots.end()) return true;
    return false;
}

}  // namespace

bool isNavScenery(const Collider& collider) {
    if (!collider.isEnabled() || !collider.isScenery()) return false;
    // An agent walks the mesh, so neither its shape nor what it carries may cut a hole in it.
    for (const SceneObject* o = &collider.object(); o; o = o->parent())
        if (o->getComponent<NavAgent>()) return false;
    return true;
}

void addCollider(NavGeometry& geometry, const Collider& collider) {
    switch (collider.shape()) {
        case ColliderShape::Box: addBoxCollider(geometry, static_cast<const BoxCollider&>(collider)); break;
        case ColliderShape::Sphere: addSphereCollider(geometry, static_cast<const SphereCollider&>(collider)); break;
        case ColliderShape::Capsule: addCapsuleCollider(geometry, static_cast<const CapsuleCollider&>(collider)); break;
    }
}

NavGeometry gatherScenery(const World& world, const std::vector<const SceneObject*>& roots) {
    NavGeometry geometry;
    for (const SceneObject* object : world.objects()) {
        if (!object->isShown() || object->isDestroyed()) continue;
        if (!roots.empty() && !atOrUnder(*object, roots)) continue;
        for (const Collider* collider : object->getComponents<Collider>())
            if (isNavScenery(*collider)) addCollider(geometry, *collider);
    }
    return geometry;
}

}  // namespace engine
