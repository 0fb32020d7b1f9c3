/*
 * Turns local poses into world poses and back. Only the local values are stored: world queries
 * climb the parents at each call, so their cost grows with depth and no cached result can go
 * stale. World setters convert their input through the parent, store the local result and end in
 * changed(), which marks the owner and everything below it as moved.
 */
#include "engine/scene/transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/scene_object.h"

namespace engine {

void Transform::changed() { owner_->markMoved(); }

// Scale applies first, then rotation, then translation. With scale 2, no rotation and position
// (5,0,0), the local point (1,0,0) lands at (7,0,0).
glm::mat4 Transform::localMatrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
    m *= glm::mat4_cast(localRotation_);
    return glm::scale(m, localScale_);
}

glm::mat4 Transform::parentToWorld() const {
    const SceneObject* parent = owner_->parent();
    return parent ? parent->transform().localToWorld() : glm::mat4(1.0f);
}

Quat Transform::parentRotation() const {
    const SceneObject* parent = owner_->parent();
    return parent ? parent->transform().rotation() : kIdentityRotation;
}

glm::mat4 Transform::localToWorld() const { return parentToWorld() * localMatrix(); }

Vec3 Transform::position() const {
    const SceneObject* parent = owner_->parent();
    if (!parent) return localPosition_;
    return parent->transform().transformPoint(localPosition_);
}

Quat Transform::rotation() const { return parentRotation() * localRotation_; }

// Multiplies the scales axis by axis and ignores rotations in between, so it matches the real
// matrix only roughly when a turned child sits under an unevenly scaled parent.
Vec3 Transform::lossyScale() const {
    const SceneObject* parent = owner_->parent();
    return parent ? parent->transform().lossyScale() * localScale_ : localScale_;
}

void Transform::setPosition(const Vec3& worldPosition) {
    const SceneObject* parent = owner_->parent();
    // The parent's matrix is inverted here, so no scale above this object may be zero. Under a
    // parent at (10,0,0) with scale 2, world (14,0,0) becomes local (2,0,0).
    localPosition_ = parent ? parent->transform().inverseTransformPoint(worldPosition) : worldPosition;
    changed();
}

void Transform::setRotation(const Quat& worldRotation) {
    // Undoes the parent's turn first, so that parentRotation() * localRotation_ gives
    // worldRotation again; normalizing keeps rounding errors from building up over repeated turns.
    localRotation_ = glm::normalize(glm::inverse(parentRotation()) * worldRotation);
    changed();
}

void Transform::translate(const Vec3& delta, Space space) {
    // The delta is turned but not scaled, so a length of 1 stays 1 world unit even on a scaled
    // object.
    const Vec3 worldDelta = space == Space::Self ? transformDirection(delta) : delta;
    setPosition(position() + worldDelta);
}

void Transform::rotate(const Vec3& degrees, Space space) {
    const Quat turn = eulerDegrees(degrees);
    // Multiplying on the right turns about the object's own axes, on the left about the world's;
    // swapping the order swaps the meaning of the two spaces.
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::rotate(const Vec3& axis, float degrees, Space space) {
    const Quat turn = angleAxisDegrees(degrees, axis);
    if (space == Space::Self) {
        setLocalRotation(localRotation_ * turn);
    } else {
        setRotation(turn * rotation());
    }
}

void Transform::lookAt(const Vec3& worldPoint, const Vec3& worldUp) {
    const Vec3 direction = worldPoint - position();
    // A point at the object's own position gives no direction to face, so the rotation stays as it
    // was.
    if (glm::length(direction) < 1e-6f) return;
    setRotation(lookRotation(direction, worldUp));
}

Vec3 Transform::transformPoint(const Vec3& localPoint) const {
    return Vec3(localToWorld() * glm::vec4(localPoint, 1.0f));
}

Vec3 Transform::inverseTransformPoint(const Vec3& worldPoint) const {
    return Vec3(glm::inverse(localToWorld()) * glm::vec4(worldPoint, 1.0f));
}

}  // namespace engine
