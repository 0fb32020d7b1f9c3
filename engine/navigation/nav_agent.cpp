#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <limits>

#include "engine/content/component_registry.h"
#include "engine/navigation/internal/navigation_system.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace engine {

void NavAgent::describe(ClassBuilder<NavAgent>& d) {
    d.field("speed", &NavAgent::speed)
        .field("acceleration", &NavAgent::acceleration)
        .field("angularSpeed", &NavAgent::angularSpeed)
        .field("stoppingDistance", &NavAgent::stoppingDistance)
        .field("baseOffset", &NavAgent::baseOffset)
        .field("autoBraking", &NavAgent::autoBraking)
        .field("isStopped", &NavAgent::isStopped);
}

namespace {

// Closer than this to the end of its walk an agent has arrived.
constexpr float kArrived = 1e-3f;
const Vec3 kUp(0.0f, 1.0f, 0.0f);

float flatDistance(const Vec3& a, const Vec3& b) { return glm::length(Vec2(b.x - a.x, b.z - a.z)); }

NavigationSystem& navigationOf(World& world) {
    return requireSystem(world.coreSystems().navigation, "navigation");
}

}  // namespace

void NavAgent::onCreate() { navigationOf(world()).addAgent(*this); }

void NavAgent::onDestroy() { navigationOf(world()).removeAgent(*this); }

// The old corners stay until plan() replaces them; setting again before then just swaps the
// target.
void NavAgent::setDestination(const Vec3& point) {
    destination_ = point;
    hasDestination_ = true;
    planDue_ = true;
}

Vec3 NavAgent::destination() const { return hasDestination_ ? destination_ : object().transform().position(); }

void NavAgent::resetPath() {
    hasDestination_ = false;
    planDue_ = false;
    corners_.clear();
    next_ = 0;
    currentSpeed_ = 0.0f;
    remaining_ = 0.0f;
    velocity_ = Vec3(0.0f);
}

float NavAgent::remainingDistance() const {
    return planDue_ ? std::numeric_limits<float>::infinity() : remaining_;
}

void NavAgent::plan(const NavMesh* mesh) {
    // Cleared even when no path comes out, so a failed search is not repeated until
    // setDestination() or replan() asks for it.
    planDue_ = false;
    corners_.clear();
    next_ = 0;
    remaining_ = 0.0f;
    if (mesh) {
        const Vec3 feet = object().transform().position() - kUp * baseOffset;
        corners_ = mesh->findPath(feet, destination_).corners;
        for (std::size_t i = 0; i < corners_.size(); ++i)
            remaining_ += flatDistance(i == 0 ? feet : corners_[i - 1], corners_[i]);
    }
    if (corners_.empty()) {  // out of reach: it waits where it is
        currentSpeed_ = 0.0f;
        velocity_ = Vec3(0.0f);
    }
}

// seconds must be above 0: the velocity is divided by it.
void NavAgent::advance(float seconds) {
    if (corners_.empty() || isStopped) {
        currentSpeed_ = 0.0f;
        velocity_ = Vec3(0.0f);
        return;
    }
    Transform& transform = object().transform();
    const Vec3 feet = transform.position() - kUp * baseOffset;
    // Measured afresh each step, so a component that moved the object is followed.
    remaining_ = flatDistance(feet, corners_[next_]);
    for (std::size_t i = next_ + 1; i < corners_.size(); ++i) remaining_ += flatDistance(corners_[i - 1], corners_[i]);
    const float stopAt = std::max(0.0f, stoppingDistance);
    const float left = remaining_ - stopAt;
    if (left <= kArrived) {
        arrive();
        return;
    }
    // Speeds up at `acceleration`; slows at once to what braking allows.
    currentSpeed_ = std::min(wantedSpeed(left), currentSpeed_ + std::max(0.0f, acceleration) * seconds);
    // Capped at the stop point: 3.5 units per second for 0.02 s is 0.07, but with 0.05 left it
    // moves 0.05.
    const float step = std::min(currentSpeed_ * seconds, left);
    const Vec3 to = walk(feet, step);
    transform.setPosition(to + kUp * baseOffset);
    velocity_ = (to - feet) / seconds;
    remaining_ -= step;
    turnToward(next_ < corners_.size() ? corners_[next_] - to : to - feet, seconds);
    // Comes last, because arriving empties the corners the turn reads and zeroes the velocity.
    if (remaining_ - stopAt <= kArrived) arrive();
}

// With acceleration 8 and 0.25 left, the braking limit is sqrt(2 * 8 * 0.25) = 2.
float NavAgent::wantedSpeed(float left) const {
    float top = std::max(0.0f, speed);
    // Braking at `acceleration` from speed v takes v² / 2a: keep v low enough to stop in time.
    if (autoBraking) top = std::min(top, std::sqrt(2.0f * std::max(0.0f, acceleration) * left));
    return top;
}

Vec3 NavAgent::walk(Vec3 at, float distance) {
    while (next_ < corners_.size()) {
        const float toCorner = flatDistance(at, corners_[next_]);
        // Reaching a corner exactly passes it, so the leg left over is longer than 0 and can be
        // divided by below.
        if (toCorner > distance) break;
        at = corners_[next_];
        distance -= toCorner;
        ++next_;
    }
    if (next_ == corners_.size()) return at;

    const Vec3& corner = corners_[next_];
    const float toCorner = flatDistance(at, corner);
    const float share = distance / toCorner;
    at.x += (corner.x - at.x) * share;
    at.z += (corner.z - at.z) * share;
    // The height follows the ground between the corners either side.
    const Vec3& previous = next_ > 0 ? corners_[next_ - 1] : corner;
    const float segment = flatDistance(previous, corner);
    // With 1 left of a 4-long segment rising from 0 to 2, along is 0.75 and the height 1.5. Before
    // the first corner the segment is 0 and the corner's own height is used.
    const float along = segment > kArrived ? 1.0f - flatDistance(at, corner) / segment : 1.0f;
    at.y = previous.y + (corner.y - previous.y) * std::clamp(along, 0.0f, 1.0f);
    return at;
}

void NavAgent::turnToward(const Vec3& direction, float seconds) {
    const Vec3 flat(direction.x, 0.0f, direction.z);
    if (glm::length(flat) < 1e-6f) return;
    Transform& transform = object().transform();
    const Quat current = transform.rotation();
    const Quat wanted = lookRotation(glm::normalize(flat));
    const float angle = glm::degrees(2.0f * portable::acos(std::min(1.0f, std::abs(glm::dot(current, wanted)))));
    const float most = std::max(0.0f, angularSpeed) * seconds;
    transform.setRotation(angle <= most ? wanted : portable::slerp(current, wanted, most / angle));
}

// Unlike resetPath(), this keeps the destination, so replan() can send the agent there again.
void NavAgent::arrive() {
    corners_.clear();
    next_ = 0;
    currentSpeed_ = 0.0f;
    velocity_ = Vec3(0.0f);
    remaining_ = std::max(0.0f, remaining_);
}

}  // namespace engine
