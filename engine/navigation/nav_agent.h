// A navigation agent: walks its object over the navigation mesh toward a
// destination, one move per physics step, turning toward where it goes.
// The object stands on the mesh: its height is the ground's plus baseOffset.
// Distances and speeds are measured along the ground plane.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

class NavMesh;
class NavigationSystem;

class NavAgent : public Component {
public:
    static void describe(ClassBuilder<NavAgent>& d);

    // Tuning, set where the scene is built.
    float speed = 3.5f;             // top speed, units per second
    float acceleration = 8.0f;      // units per second per second, for speeding up and braking
    float angularSpeed = 120.0f;    // turning, degrees per second
    float stoppingDistance = 0.0f;  // stops this far short of the destination
    float baseOffset = 0.0f;        // the object's height above the ground it walks on
    bool autoBraking = true;        // slows down so as to stop at the destination
    bool isStopped = false;         // halts at once where it is; clearing it walks on along the same path

    // Plans a path there at the next physics step (also when the mesh is not built yet).
    void setDestination(const Vec3& point);
    // The last destination set, or the agent's own position if none was.
    Vec3 destination() const;
    // Forgets the path and the destination; the agent stays where it is.
    void resetPath();

    bool pathPending() const { return planDue_; }
    // True while it has a path it has not finished (stopped or not).
    bool hasPath() const { return !corners_.empty(); }
    // Along the path to its end; unknown (infinity) while a path is pending;
    // after arriving, what was left (at most stoppingDistance).
    float remainingDistance() const;
    // The corners of the path being walked, start and end included.
    const std::vector<Vec3>& pathCorners() const { return corners_; }
    Vec3 velocity() const { return velocity_; }

    void onCreate() override;
    void onDestroy() override;

private:
    friend class NavigationSystem;

    // Called by the navigation system in its part of the physics step.
    void plan(const NavMesh* mesh);
    void advance(float seconds);
    void replan() { planDue_ = hasDestination_; }

    float wantedSpeed(float left) const;
    Vec3 walk(Vec3 from, float distance);
    void turnToward(const Vec3& direction, float seconds);
    void arrive();

    Vec3 destination_{0.0f};
    bool hasDestination_ = false;
    bool planDue_ = false;
    std::vector<Vec3> corners_;
    std::size_t next_ = 0;  // the corner being walked to
    float currentSpeed_ = 0.0f;
    float remaining_ = 0.0f;
    Vec3 velocity_{0.0f};
};

}  // namespace engine
