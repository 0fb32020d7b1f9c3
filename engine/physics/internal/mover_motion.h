// How a character mover's capsule moves through the Bullet world: collide
// and slide on convex sweeps, the push out of what moved into it, and the
// probe for ground under it. These move the capsule's collision object
// only; the physics system moves the scene object to match.
#pragma once

#define PAWDO_INTERNAL_OF physics
#include "engine/internal_only.h"

#include <vector>

#include "engine/math/math.h"

namespace engine {

class BulletScene;
struct PhysicsBody;

struct MoverContact {
    const PhysicsBody* body = nullptr;
    int child = -1;  // the compound child hit, -1 when the body has one shape
    Vec3 point{0.0f}, normal{0.0f}, direction{0.0f};
    float travelled = 0.0f;
};

// Moves the capsule by `displacement` as far as solids allow, sliding along
// them and keeping `skin` away. Returns how far it went; adds what it hit.
Vec3 slideMover(BulletScene& scene, PhysicsBody& mover, const Vec3& displacement, float skin,
                std::vector<MoverContact>& hits);
// Pushes the capsule out of scenery, kinematic bodies and other movers it
// overlaps. Returns the push.
Vec3 pushMoverOut(BulletScene& scene, PhysicsBody& mover);
// True when a surface facing up lies within `distance` under the capsule.
bool groundUnder(BulletScene& scene, const PhysicsBody& mover, float distance);

}  // namespace engine
