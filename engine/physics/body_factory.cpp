#include "engine/physics/internal/body_factory.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/device/debug_log.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/physics/internal/collision_groups.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/scene_object.h"
#include "engine/world/time.h"

namespace engine {

namespace {

// Bullet keeps a box's corners rounded by its margin; a thin box needs a
// thinner margin or its inner box turns inside out.
constexpr float kBoxMargin = 0.04f;
// Least half extent or radius handed to Bullet, so a flat or zero-scaled collider still has some
// volume.
constexpr float kSmallest = 1e-3f;
// Scenery takes no part in the choice of friction and bounce: Bullet
// multiplies the two sides' values, so 1 leaves the body's own.
constexpr float kNeutral = 1.0f;
// Bullet lets a body fall asleep only after both its speeds have stayed under these limits for a
// while.
constexpr float kSleepLinear = 0.2f;   // units per second
constexpr float kSleepAngular = 0.2f;  // radians per second

float largest(float a, float b) { return std::max(std::abs(a), std::abs(b)); }

std::unique_ptr<btCollisionShape> boxShape(const BoxCollider& box, const Vec3& scale) {
    // A mirrored scale is negative, hence the absolute value. A 10 x 0 x 10 box at scale 1 gets
    // half extents (5, 0.001, 5).
    const Vec3 half = glm::max(glm::abs(box.size * scale) * 0.5f, Vec3(kSmallest));
    auto shape = std::make_unique<btBoxShape>(toBt(half));
    // The margin shrinks once the thinnest half extent is under 0.08: a half extent of 0.001 gives
    // 0.0005. Bullet's setMargin keeps the outer size of the box as it was.
    shape->setMargin(std::min(kBoxMargin, std::min({half.x, half.y, half.z}) * 0.5f));
    return shape;
}

std::unique_ptr<btCollisionShape> sphereShape(const SphereCollider& sphere, const Vec3& scale) {
    const float s = std::max(largest(scale.x, scale.y), std::abs(scale.z));
    return std::make_unique<btSphereShape>(std::max(sphere.radius * s, kSmallest));
}

std::unique_ptr<btCollisionShape> capsuleShape(const CapsuleCollider& capsule, const Vec3& scale, bool upright) {
    assert(capsule.direction >= 0 && capsule.direction <= 2 && "capsule direction is 0, 1 or 2");
    // A mover's capsule stands on y whatever its direction field says.
    const int axis = upright ? 1 : capsule.direction;
    // The two axes across the capsule, found by wrapping round: for y (1) they are z (2) and x
    // (0).
    const float across = largest(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    // Scale across the axis sets the radius, scale along it the height. Height 2 and radius 0.5 on
    // y with scale (1, 2, 1) give radius 0.5 and a straight part of 4 - 1 = 3. A capsule too short
    // for its radius gets 0, a plain sphere.
    const float radius = std::max(capsule.radius * across, kSmallest);
    // Bullet's height is the straight part between the two round ends.
    const float straight = std::max(capsule.height * std::abs(scale[axis]) - 2.0f * radius, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(radius, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(radius, straight);
    return std::make_unique<btCapsuleShape>(radius, straight);
}

std::unique_ptr<btCollisionShape> shapeOf(const Collider& collider, const Vec3& scale) {
    switch (collider.shape()) {
        case ColliderShape::Box: return boxShape(static_cast<const BoxCollider&>(collider), scale);
        case ColliderShape::Sphere: return sphereShape(static_cast<const SphereCollider&>(collider), scale);
        case ColliderShape::Capsule:
            return capsuleShape(static_cast<const CapsuleCollider&>(collider), scale, collider.isMover());
    }
    assert(false && "unknown collider shape");
    return nullptr;
}

// Leaves co empty for the caller to fill. The scale is read once and built into both the shape and
// the offset, which is in the object's own axes and not yet rotated.
std::unique_ptr<PhysicsBody> startBody(BodyKind kind, Collider& collider, int group) {
    auto body = std::make_unique<PhysicsBody>();
    body->kind = kind;
    body->group = group;
    body->object = &collider.object();
    body->colliders = {&collider};
    const Vec3 scale = collider.object().transform().lossyScale();
    body->shapes.push_back(shapeOf(collider, scale));
    body->offset = collider.center * scale;
    body->lastPose = readPose(collider.object());
    return body;
}

// One collider is the body's shape; several make a compound about the
// middle of their centres, which is where the body turns.
void addBodyShapes(PhysicsBody& body, const std::vector<Collider*>& solids, const Vec3& scale) {
    // Even a body with no solids needs a shape, since shapes[0] is given to Bullet and asked for
    // the inertia. makeRigidBody puts such a body in group 0.
    if (solids.empty()) {
        body.shapes.push_back(std::make_unique<btSphereShape>(kSmallest));
        return;
    }
    if (solids.size() == 1) {
        body.offset = solids[0]->center * scale;
        body.shapes.push_back(shapeOf(*solids[0], scale));
        return;
    }
    // A plain average, not weighted by size: centres at x = 0 and x = 3 give an offset of 1.5, and
    // the children then sit at -1.5 and +1.5.
    for (const Collider* c : solids) body.offset += c->center * scale;
    body.offset /= static_cast<float>(solids.size());
    // The false turns off Bullet's bounding tree over the children. They are added in the order of
    // solids, which is also the order of the body's colliders, so both share one index.
    auto compound = std::make_unique<btCompoundShape>(false, static_cast<int>(solids.size()));
    std::vector<std::unique_ptr<btCollisionShape>> children;
    for (const Collider* c : solids) {
        children.push_back(shapeOf(*c, scale));
        const btTransform local(btQuaternion::getIdentity(), toBt(c->center * scale - body.offset));
        compound->addChildShape(local, children.back().get());
    }
    // The compound must come first, because the rest of the code takes shapes[0] as the body's
    // shape. Bullet's compound does not own its children, so they are kept alive here beside it.
    body.shapes.push_back(std::move(compound));
    for (auto& child : children) body.shapes.push_back(std::move(child));
}

// Mass 0 makes the body static to Bullet, and without a motion state its transform is set directly
// on the body. Callers turn it into a kinematic or dynamic one afterwards.
std::unique_ptr<btRigidBody> fixedBody(btCollisionShape& shape, const btTransform& where) {
    btRigidBody::btRigidBodyConstructionInfo info(0.0f, nullptr, &shape);
    info.m_startWorldTransform = where;
    return std::make_unique<btRigidBody>(info);
}

// Bullet shrinks the velocity by (1 - d) per second; this is the d that
// shrinks it by 1 / (1 + drag x step) per step.
float dampingFor(float drag) {
    if (drag <= 0.0f) return 0.0f;
    const float step = Time::kPhysicsStep;
    const float keptPerStep = 1.0f / (1.0f + drag * step);
    return std::clamp(1.0f - portable::pow(keptPerStep, 1.0f / step), 0.0f, 1.0f);
}

}  // namespace

Pose readPose(const SceneObject& object) { return {object.transform().position(), object.transform().rotation()}; }

std::unique_ptr<PhysicsBody> makeSceneryBody(Collider& collider, int group) {
    auto body = startBody(BodyKind::Scenery, collider, group);
    auto rigid = fixedBody(*body->shapes[0], body->bodyTransform(body->lastPose));
    rigid->setFriction(kNeutral);
    rigid->setRestitution(kNeutral);
    body->co = std::move(rigid);
    return body;
}

std::unique_ptr<PhysicsBody> makeTriggerBody(Collider& collider, int group) {
    auto body = startBody(BodyKind::Trigger, collider, group);
    // A plain collision object, not a rigid body, so BulletScene::add takes its other branch.
    auto co = std::make_unique<btCollisionObject>();
    co->setCollisionShape(body->shapes[0].get());
    co->setWorldTransform(body->bodyTransform(body->lastPose));
    // Static for Bullet's islands (a trigger never joins one, so it need not
    // be counted among them each step); it stays active, so it still finds
    // sleeping bodies, and the scene moves it with its object.
    co->setCollisionFlags(co->getCollisionFlags() | btCollisionObject::CF_NO_CONTACT_RESPONSE |
                          btCollisionObject::CF_STATIC_OBJECT);
    body->co = std::move(co);
    return body;
}

std::unique_ptr<PhysicsBody> makeMoverBody(CharacterMover& mover) {
    auto body = startBody(BodyKind::Mover, mover, groups::MoverSolid);
    body->mover = &mover;
    body->kinematic = true;
    body->upright = true;
    auto rigid = fixedBody(*body->shapes[0], body->bodyTransform(body->lastPose));
    rigid->setCollisionFlags(rigid->getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
    // The mover is placed from outside, so it must not fall asleep between moves.
    rigid->setActivationState(DISABLE_DEACTIVATION);
    // Bullet multiplies the values of both sides, so 0 here removes friction and bounce from
    // whatever touches the mover.
    rigid->setFriction(0.0f);
    rigid->setRestitution(0.0f);
    body->co = std::move(rigid);
    return body;
}

std::unique_ptr<PhysicsBody> makeRigidBody(RigidBody& rb, const std::vector<Collider*>& solids, const btVector3& gravity,
                                           DebugLog& log) {
    auto body = std::make_unique<PhysicsBody>();
    body->kind = BodyKind::Dynamic;
    body->kinematic = rb.isKinematic();
    // Without solid colliders it still moves (carrying its triggers) but touches nothing.
    body->group = solids.empty() ? 0 : (rb.isKinematic() ? groups::KinematicSolid : groups::BodySolid);
    body->object = &rb.object();
    body->rigidBody = &rb;
    body->colliders = solids;
    body->lastPose = readPose(rb.object());
    addBodyShapes(*body, solids, rb.object().transform().lossyScale());

    auto rigid = fixedBody(*body->shapes[0], body->bodyTransform(body->lastPose));
    if (rb.isKinematic()) {
        const int flags = rigid->getCollisionFlags();
        // Zero mass set the static flag. Clearing it puts the body among Bullet's non-static ones,
        // whose velocity is worked out from how they are moved when they are kinematic.
        rigid->setCollisionFlags((flags | btCollisionObject::CF_KINEMATIC_OBJECT) & ~btCollisionObject::CF_STATIC_OBJECT);
        rigid->setFriction(rb.friction());
        rigid->setRestitution(rb.bounciness());
    } else {
        rigid->setSleepingThresholds(kSleepLinear, kSleepAngular);
    }
    // Must be in place before applySettings, which reaches the Bullet body through rigid(). A
    // kinematic body skips that call and keeps mass 0.
    body->co = std::move(rigid);
    if (!rb.isKinematic()) applySettings(*body, gravity, log);
    return body;
}

BodySettings settingsOf(const RigidBody& rb) {
    // The values are matched by position, so their order must follow the fields of BodySettings.
    // In freeze, 0 to 2 are position x, y, z and 3 to 5 rotation x, y, z, as applySettings reads
    // them.
    return {rb.mass(),
            rb.drag(),
            rb.angularDrag(),
            rb.friction(),
            rb.bounciness(),
            rb.useGravity(),
            {rb.freezesPosition(0), rb.freezesPosition(1), rb.freezesPosition(2), rb.freezesRotation(0),
             rb.freezesRotation(1), rb.freezesRotation(2)}};
}

void applySettings(PhysicsBody& body, const btVector3& gravity, DebugLog& log) {
    btRigidBody& rigid = *body.rigid();
    const BodySettings s = settingsOf(*body.rigidBody);
    // Keeps the values as the component gave them, before mass and bounce are corrected below.
    body.settings = s;
    float mass = s.mass;
    // Written as a negated test so that a NaN mass is caught as well.
    if (!(mass > 0.0f)) {
        log.write("RigidBody on \"" + body.object->name() + "\": mass " + std::to_string(s.mass) +
                  " is not above 0; it weighs 1 instead");
        mass = 1.0f;
    }
    btVector3 inertia(0, 0, 0);
    body.shapes[0]->calculateLocalInertia(mass, inertia);
    // Mass comes before gravity: it ends the static state left by fixedBody, and setGravity
    // multiplies by it to get a force.
    rigid.setMassProps(mass, inertia);
    rigid.updateInertiaTensor();
    rigid.setDamping(dampingFor(s.drag), dampingFor(s.angularDrag));
    rigid.setFriction(s.friction);
    rigid.setRestitution(std::clamp(s.bounciness, 0.0f, 1.0f));
    int flags = rigid.getFlags();
    // Without this flag, adding the body to the world would give it the world's gravity again.
    flags = s.useGravity ? (flags & ~BT_DISABLE_WORLD_GRAVITY) : (flags | BT_DISABLE_WORLD_GRAVITY);
    rigid.setFlags(flags);
    rigid.setGravity(s.useGravity ? gravity : btVector3(0, 0, 0));
    // A factor of 0 cancels motion on that world axis; 1 leaves it alone.
    auto factor = [](bool frozen) { return frozen ? 0.0f : 1.0f; };
    rigid.setLinearFactor(btVector3(factor(s.freeze[0]), factor(s.freeze[1]), factor(s.freeze[2])));
    rigid.setAngularFactor(btVector3(factor(s.freeze[3]), factor(s.freeze[4]), factor(s.freeze[5])));
}

}  // namespace engine
