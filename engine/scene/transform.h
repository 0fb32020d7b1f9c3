// Position, rotation and scale of a scene object, local to its parent, with
// the world-space queries and the moves along the object's own axes.
#pragma once

#include <glm/mat4x4.hpp>

#include "engine/math/math.h"

namespace engine {

class SceneObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(&owner) {}

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p) {
        localPosition_ = p;
        changed();
    }
    void setLocalRotation(const Quat& q) {
        localRotation_ = glm::normalize(q);
        changed();
    }
    void setLocalScale(const Vec3& s) {
        localScale_ = s;
        changed();
    }
    Vec3 localEulerAngles() const { return toEulerDegrees(localRotation_); }
    void setLocalEulerAngles(const Vec3& degrees) {
        localRotation_ = eulerDegrees(degrees);
        changed();
    }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return toEulerDegrees(rotation()); }
    Vec3 lossyScale() const;
    void setPosition(const Vec3& worldPosition);
    void setRotation(const Quat& worldRotation);
    void setEulerAngles(const Vec3& degrees) { setRotation(eulerDegrees(degrees)); }

    Vec3 forward() const { return forwardOf(rotation()); }
    Vec3 right() const { return rightOf(rotation()); }
    Vec3 up() const { return upOf(rotation()); }

    // Moves by `delta`, read along the object's own axes (Self) or the world's.
    void translate(const Vec3& delta, Space space = Space::Self);
    // Turns by Euler degrees about the object's own axes (Self) or the world's.
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void rotate(const Vec3& axis, float degrees, Space space = Space::Self);
    // Turns so that forward points at `worldPoint`.
    void lookAt(const Vec3& worldPoint, const Vec3& worldUp = Vec3(0, 1, 0));

    glm::mat4 localMatrix() const;
    glm::mat4 localToWorld() const;
    Vec3 transformPoint(const Vec3& localPoint) const;
    Vec3 inverseTransformPoint(const Vec3& worldPoint) const;
    Vec3 transformDirection(const Vec3& localDirection) const { return rotation() * localDirection; }
    Vec3 inverseTransformDirection(const Vec3& worldDirection) const {
        return glm::inverse(rotation()) * worldDirection;
    }

private:
    // Tells the owner its pose (and its children's) changed.
    void changed();
    glm::mat4 parentToWorld() const;
    Quat parentRotation() const;

    SceneObject* owner_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_ = kIdentityRotation;
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
