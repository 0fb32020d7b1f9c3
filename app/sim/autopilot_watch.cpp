/*
 * Keeps one record per collider that may move or do damage, and compares its pose and presence
 * with the last ones seen. `scan` fills the records, `observe` refreshes them after a physics
 * step, `forecast` extends the nearby ones into the coming steps, and `threatAt` and
 * `onFireGround` read only those forecasts. Forecasts point into `watched_`, so after a `scan`
 * that adds records `forecast` has to run again before the next query.
 */
#include "app/sim/autopilot_watch.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/world/world.h"

namespace sim {

namespace {

// Still solids are compared with their first pose every few steps only:
// most never move, and a gate that starts to sink is seen soon enough.
constexpr std::int64_t kStillCheckEvery = 4;
constexpr float kPoseTolerance = 1e-4f;
// Kept between the wolf and a mover, and (wider) a fire.
constexpr float kSolidMargin = 0.05f;
constexpr float kFireMargin = 0.15f;
// Steps short of the shortest lit time at which a dark fire counts as lit again.
constexpr std::int64_t kFireSafetySteps = 5;

bool isHazardTag(const std::string& tag) { return tag == "Damage" || tag == "Damage2"; }

// Compares entry by entry, so the same tolerance covers rotation, scale and translation: a shift
// of 0.00005 still counts as standing still.
bool differs(const glm::mat4& a, const glm::mat4& b) {
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            if (std::abs(a[c][r] - b[c][r]) > kPoseTolerance) return true;
    return false;
}

// A solid whose pose components set: scenery, or a body moved only through its transform.
bool mayBeMovedSolid(const engine::Collider& collider) {
    if (collider.isTrigger || collider.isMover()) return false;
    const engine::RigidBody* body = collider.attachedRigidBody();
    return !body || body->isKinematic();
}

}  // namespace

void StageWatch::scan(engine::World& world, std::int64_t step) {
    step_ = step;
    for (engine::SceneObject* object : world.objects()) {
        if (object->isDestroyed()) continue;
        for (const engine::Collider* collider : object->getComponents<engine::Collider>()) {
            const bool hazard = collider->isTrigger && isHazardTag(object->tag());
            if (!hazard && !mayBeMovedSolid(*collider)) continue;
            // Repeated scans add only new colliders. Records marked gone are passed over, because
            // a new collider may lie at the address of a destroyed one.
            const bool known = std::any_of(watched_.begin(), watched_.end(),
                                           [&](const Watched& w) { return w.collider == collider && !w.gone; });
            if (known) continue;
            Watched w;
            w.object = object->ref();
            w.collider = collider;
            w.hazard = hazard;
            // All three poses start equal; `first` stays fixed as the reference for noticing that
            // a still solid has begun to move.
            w.first = w.previous = w.current = object->transform().localToWorld();
            w.present = object->isShown() && collider->isEnabled();
            // A damage volume hidden from the start is a fire waiting to be lit.
            w.flickering = hazard && !w.present;
            watched_.push_back(w);
        }
    }
}

bool StageWatch::observe(std::int64_t step) {
    step_ = step;
    // Every step at first, so that what moves from the start is known before the first plan.
    const bool checkStill = step < kStillCheckEvery || step % kStillCheckEvery == 0;
    bool changed = false;
    // The call stands left of `||` so that it runs for every record; the other way round, one
    // change would leave the later records stale.
    for (Watched& w : watched_) changed = observeOne(w, step, checkStill) || changed;
    return changed;
}

bool StageWatch::observeOne(Watched& w, std::int64_t step, bool checkStill) {
    if (w.gone) return false;
    engine::SceneObject* object = w.object.get();
    // Comes before any use of `w.collider`, which is valid only while the object lives.
    if (!object || object->isDestroyed()) {
        w.gone = true;
        return !w.moving && !w.flickering;  // it was part of the mesh
    }
    bool changed = false;
    const bool present = object->isShown() && w.collider->isEnabled();
    if (present != w.present) {
        if (w.hazard) {
            // Only the first change of a damage volume outdates a plan; from then on it is watched
            // instead of being part of the mesh.
            changed = !w.flickering;
            w.flickering = true;
            if (present) {
                w.litSince = step;
            } else {
                // Lit at step 100 and dark at 160 gives 60. A fire already burning at the scan has
                // `litSince` -1, so its first burn, whose start was not seen, is not measured.
                if (w.litSince >= 0) shortestLit_ = std::min(shortestLit_, step - w.litSince);
                w.darkSince = step;
            }
        } else {
            changed = !w.moving;
        }
        w.present = present;
    }
    if (w.moving || checkStill) {
        const glm::mat4 now = object->transform().localToWorld();
        if (w.moving) {
            w.previous = w.current;
            w.current = now;
        } else if (differs(now, w.first)) {
            w.moving = true;
            // The gap to `first` may have built up over several steps, so it is not taken as one
            // step's motion. The first forecast therefore stands still, and the next `observe`
            // supplies a true step.
            w.previous = w.current = now;
            changed = true;
        }
    }
    return changed;
}

bool StageWatch::isWatchedOnly(const engine::Collider& collider) const {
    for (const Watched& w : watched_)
        if (w.collider == &collider && !w.gone) return w.moving || w.flickering;
    return false;
}

bool StageWatch::fireMayBeLit(const Watched& w, std::int64_t atStep) const {
    // A hazard that has never flickered, or one that burns now, is answered by its presence alone.
    if (w.present || !w.flickering) return w.present;
    if (w.darkSince < 0 || shortestLit_ == std::numeric_limits<std::int64_t>::max()) return true;
    // Dark since step 200 with a shortest burn of 60: from step 255 on (200 + 60 - 5) the fire is
    // treated as possibly lit. Until both figures are known, the line above assumes it may be lit
    // at any time.
    return atStep >= w.darkSince + shortestLit_ - kFireSafetySteps;
}

std::vector<Sweep> StageWatch::sweeps(const WolfBody& body) const {
    std::vector<Sweep> found;
    for (const Watched& w : watched_) {
        if (w.gone || !w.moving || !w.present) continue;
        if (auto sweep = sweepOf(w, body)) found.push_back(*sweep);
    }
    return found;
}

// A turn in place: the object's origin stays, and so does its up axis.
std::optional<Sweep> StageWatch::sweepOf(const Watched& w, const WolfBody& body) const {
    // Column 3 of the matrix is the origin, column 1 the up axis. An origin that has shifted by
    // more than 0.001 means a slide, which has no fixed disc.
    const engine::Vec3 pivot(w.current[3]);
    if (glm::distance(pivot, engine::Vec3(w.first[3])) > kPoseTolerance * 10.0f) return std::nullopt;
    const engine::Vec3 up = glm::normalize(engine::Vec3(w.current[1]));
    if (glm::distance(up, glm::normalize(engine::Vec3(w.first[1]))) > 1e-3f) return std::nullopt;
    const Reach reach = reachAbout(*w.collider, poseFrom(w.current), pivot);
    // No disc for a solid that ends below the ground clearance or begins above the top of the
    // body, since the wolf does not meet it.
    if (reach.high < body.bottom + kGroundClearance || reach.low > body.top) return std::nullopt;
    return Sweep{engine::Vec2(pivot.x, pivot.z), reach.across};
}

void StageWatch::forecast(const engine::Vec3& centre, float reach, int steps) {
    forecasts_.clear();
    const WolfBody point{0.0f, 0.0f, 0.0f};
    for (const Watched& w : watched_) {
        if (w.gone) continue;
        // A dark fire is kept because it may light within the forecast, while a hidden solid is
        // dropped. A hazard that has neither moved nor flickered is not forecast.
        const bool relevant = w.hazard ? (w.flickering || w.moving) : (w.moving && w.present);
        if (!relevant) continue;
        if (gapBetween(point, centre, *w.collider, poseFrom(w.current)) > reach) continue;
        forecastOne(w, steps);
    }
}

void StageWatch::forecastOne(const Watched& w, int steps) {
    Forecast f;
    f.watched = &w;
    f.kind = w.hazard ? ThreatKind::Fire : ThreatKind::MovingSolid;
    Pose pose = poseFrom(w.current);
    f.poses.push_back(pose);
    if (w.moving) {
        // One step's motion, kept: M(k) = D^k M(0), so M(k)^-1 = M(k-1)^-1 D^-1.
        const glm::mat4 delta = w.current * glm::inverse(w.previous);
        // With D = M(0) M(-1)^-1, the inverse is M(-1) M(0)^-1, so `undo` needs no further
        // inversion and each step costs two products. A wall sliding 0.1 per step stands 0.5
        // further on at k = 5.
        const glm::mat4 undo = w.previous * pose.toLocal;
        for (int k = 1; k <= steps; ++k) {
            pose.toWorld = delta * pose.toWorld;
            pose.toLocal = pose.toLocal * undo;
            f.poses.push_back(pose);
        }
    }
    // This list has `steps` + 1 entries, but a fire that does not move has a single pose;
    // `threatAt` clamps the two indices separately for that reason.
    if (w.hazard)
        for (int k = 0; k <= steps; ++k) f.mayBeLit.push_back(fireMayBeLit(w, step_ + k));
    forecasts_.push_back(std::move(f));
}

std::optional<ThreatKind> StageWatch::threatAt(const WolfBody& body, const engine::Vec3& position, int k) const {
    for (const Forecast& f : forecasts_) {
        const auto at = static_cast<std::size_t>(std::max(k, 0));
        const bool fire = f.kind == ThreatKind::Fire;
        if (fire && !f.mayBeLit[std::min(at, f.mayBeLit.size() - 1)]) continue;
        const Pose& pose = f.poses[std::min(at, f.poses.size() - 1)];
        // The first forecast within its margin decides, in the order of the records, not the
        // nearest one.
        if (gapBetween(body, position, *f.watched->collider, pose) < (fire ? kFireMargin : kSolidMargin))
            return f.kind;
    }
    return std::nullopt;
}

// Looks at the present pose only and leaves `mayBeLit` aside.
bool StageWatch::onFireGround(const WolfBody& body, const engine::Vec3& position) const {
    for (const Forecast& f : forecasts_)
        if (f.kind == ThreatKind::Fire && gapBetween(body, position, *f.watched->collider, f.poses.front()) < kFireMargin)
            return true;
    return false;
}

}  // namespace sim
