// The character mover: an upright capsule that a component moves by a
// displacement. The move collides and slides: it stops short of solid
// colliders (keeping skinWidth away) and goes on along them, so it never
// passes through a wall. It has no gravity of its own, is pushed out of
// scenery and kinematic bodies that move into it, and tells its object's
// components about every solid collider it runs into (onMoverHit).
// It is itself the object's collider (a capsule, never a trigger).
#pragma once

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/physics/collider.h"

namespace engine {

class CharacterMover : public CapsuleCollider {
public:
    static void describe(ClassBuilder<CharacterMover>& d);

    // radius, height (end to end) and center come from CapsuleCollider; the
    // capsule always stands upright, whatever the object's rotation.
    float skinWidth = 0.02f;  // the gap kept from what it touches

    CharacterMover() { direction = 1; }

    // Moves the object by `displacement` (world units) as far as solid
    // colliders allow, sliding along them. Hit notices are sent before it returns.
    void move(const Vec3& displacement);
    // True when a surface facing up is within skinWidth under the capsule.
    bool isGrounded() const;

    bool isMover() const override { return true; }
};

}  // namespace engine
