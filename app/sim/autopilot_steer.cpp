// The autopilot's steering: along the path's corners, against a tower's
// marked piece, and round what moves.
#include <algorithm>
#include <cmath>

#include "app/sim/autopilot.h"
#include "app/sim/autopilot_ground.h"
#include "engine/world/world.h"
#include "game/stage/controller.h"

namespace sim {

namespace {

constexpr float kCornerReach = 0.15f;
// Steps looked ahead for movers and fires: enough to cross a wall's lane.
constexpr int kLookAhead = 25;
// A tower's piece closer than this (beyond the wolf's radius) is pushed head on.
constexpr float kPushReach = 1.5f;
// Steps without the piece going further before trying another side.
constexpr std::int64_t kPushPatience = 100;
// Progress is measured over this many steps; less than a third of the way is blocked.
constexpr std::int64_t kProgressWindow = 40;
constexpr std::int64_t kLongestWait = 500;
constexpr std::int64_t kBraveSteps = 100;

engine::Vec2 turned(engine::Vec2 d, float degrees) {
    const float r = glm::radians(degrees);
    return {d.x * std::cos(r) - d.y * std::sin(r), d.x * std::sin(r) + d.y * std::cos(r)};
}

const char* threatName(ThreatKind kind) { return kind == ThreatKind::Fire ? "fire" : "moving wall"; }

}  // namespace

engine::Vec2 Autopilot::steer() {
    const StopKind kind = target_->kind;
    if (kind == StopKind::Tower) {
        if (mode_ == Mode::Approach) {
            const engine::Vec2 d = followPath();
            if (d != engine::Vec2(0.0f)) return d;
            mode_ = Mode::Push;
        }
        const engine::Vec3 piece = target_->piece->transform().position();
        if (mode_ == Mode::Push || flatDistance(here(), piece) < body_.radius + kPushReach) return push();
        const engine::Vec2 d = followPath();
        if (d != engine::Vec2(0.0f)) return d;
        return push();
    }
    const engine::Vec2 d = followPath();
    if (d != engine::Vec2(0.0f)) return d;
    if (kind == StopKind::Rest && controller().StayConf) {
        arrive();
        return engine::Vec2(0.0f);
    }
    if ((kind == StopKind::Coin || kind == StopKind::Wolf) && step_ - targetSince_ > kPickupPatience) {
        planDue_ = true;
        return engine::Vec2(0.0f);
    }
    return towards(here(), aim_);
}

engine::Vec2 Autopilot::followPath() {
    const engine::Vec3 at = here();
    while (corner_ < path_.size() && flatDistance(at, path_[corner_]) < kCornerReach) ++corner_;
    return corner_ < path_.size() ? towards(at, path_[corner_]) : engine::Vec2(0.0f);
}

// Head on at the marked piece; when it stops going further, come at it from another side.
engine::Vec2 Autopilot::push() {
    if (mode_ != Mode::Push) pushBestStep_ = step_;
    mode_ = Mode::Push;
    const engine::Vec3 at = here();
    const engine::Vec3 piece = target_->piece->transform().position();
    const float moved = glm::distance(piece, pieceStart_);
    if (moved > pushBest_ + 0.1f) pushBest_ = moved, pushBestStep_ = step_;
    if (step_ - pushBestStep_ <= kPushPatience) return towards(at, piece);
    static constexpr float kSides[] = {90.0f, -90.0f, 180.0f};
    const float side = kSides[sideTries_ % 3];
    ++sideTries_;
    pushBestStep_ = step_;
    engine::Vec2 from = towards(piece, at);
    if (from == engine::Vec2(0.0f)) from = engine::Vec2(0.0f, -1.0f);
    const engine::Vec2 offset = turned(from, side) * (body_.radius + kPushReach - 0.2f);
    note("replan", {{"reason", "the piece does not move"}, {"side", static_cast<std::int64_t>(side)}});
    mode_ = Mode::Approach;
    setPathTo(engine::Vec3(piece.x + offset.x, at.y, piece.z + offset.y));
    return followPath();
}

// On the path's next leg, near enough to be run through anyway.
bool Autopilot::liesAhead(const engine::Vec3& point, engine::Vec2 heading) const {
    if (corner_ >= path_.size() || heading == engine::Vec2(0.0f)) return false;
    const engine::Vec3 at = here();
    const engine::Vec2 rel(point.x - at.x, point.z - at.z);
    const float along = glm::dot(rel, heading);
    const float legLength = flatDistance(at, path_[corner_]);
    const float across = std::abs(rel.x * heading.y - rel.y * heading.x);
    return along > 0.0f && along < legLength && across < body_.radius * 0.5f;
}

void Autopilot::arrive() {
    note("rest", {{"name", target_->name}, {"stamina", std::int64_t{staminaAtChoice_}},
                  {"refilled", std::int64_t{controller().hp}}});
    planDue_ = true;
}

// Where the wolf will be after walking `distance` on: along the path while
// travelling, straight on while pushing.
engine::Vec3 Autopilot::aheadOnPath(engine::Vec2 direction, float distance) const {
    engine::Vec3 at = here();
    if (mode_ == Mode::Travel || mode_ == Mode::Approach) {
        for (std::size_t i = corner_; i < path_.size() && distance > 0.0f; ++i) {
            const float length = flatDistance(at, path_[i]);
            const engine::Vec2 d = towards(at, path_[i]);
            if (length >= distance) return at + engine::Vec3(d.x, 0.0f, d.y) * distance;
            at = engine::Vec3(path_[i].x, at.y, path_[i].z);
            distance -= length;
            direction = d;
        }
    }
    return at + engine::Vec3(direction.x, 0.0f, direction.y) * distance;
}

// Go on while the way ahead stays clear. Else walk on to the last place
// short of the trouble where the wolf may stand and wait (off the ground of
// every fire, and where no mover comes), or wait here if it is one; else
// step back.
engine::Vec2 Autopilot::avoid(engine::Vec2 direction) {
    if (direction == engine::Vec2(0.0f) || step_ < braveUntil_) return direction;
    const float v = unitsPerStep();
    const engine::Vec3 at = here();
    watch_.forecast(at, static_cast<float>(kLookAhead) * v + body_.radius + 1.0f, kLookAhead);
    int trouble = 0;
    std::optional<ThreatKind> ahead;
    for (int k = 1; k <= kLookAhead && !ahead; ++k) {
        ahead = watch_.threatAt(body_, aheadOnPath(direction, v * static_cast<float>(k)), k);
        trouble = k;
    }
    if (!ahead) {
        if (waitingFor_) note("go", {{"waited", step_ - waitSince_}});
        waitingFor_.reset();
        return direction;
    }
    if (waitingFor_ && step_ - waitSince_ > kLongestWait) {
        note("go", {{"waited", step_ - waitSince_}, {"reason", "the way does not clear"}});
        waitingFor_.reset();
        braveUntil_ = step_ + kBraveSteps;
        return direction;
    }
    for (int k = trouble - 1; k >= 0; --k) {
        const engine::Vec3 spot = k == 0 ? at : aheadOnPath(direction, v * static_cast<float>(k));
        if (!canWaitAt(spot)) continue;
        if (k > 0) return direction;
        if (!waitingFor_) {
            note("wait", {{"for", threatName(*ahead)}});
            waitSince_ = step_;
        }
        waitingFor_ = ahead;
        return engine::Vec2(0.0f);
    }
    bool backSafe = true;
    for (int k = 1; k <= kLookAhead && backSafe; ++k)
        backSafe = !watch_.threatAt(body_, at - engine::Vec3(direction.x, 0.0f, direction.y) * (v * static_cast<float>(k)), k);
    return backSafe ? -direction : direction;
}

bool Autopilot::canWaitAt(const engine::Vec3& spot) const {
    if (watch_.onFireGround(body_, spot)) return false;
    for (int k = 1; k <= kLookAhead; ++k)
        if (watch_.threatAt(body_, spot, k)) return false;
    return true;
}

void Autopilot::trackProgress(engine::Vec2 direction) {
    const engine::Vec3 at = here();
    if (direction == engine::Vec2(0.0f) || mode_ == Mode::Push) {
        progressMark_ = at;
        progressSince_ = step_;
        return;
    }
    if (step_ - progressSince_ < kProgressWindow) return;
    const float expected = unitsPerStep() * static_cast<float>(kProgressWindow);
    if (flatDistance(at, progressMark_) < expected / 3.0f) {
        ++blockedTimes_;
        note("replan", {{"reason", "blocked"}, {"times", std::int64_t{blockedTimes_}}});
        if (blockedTimes_ % 3 == 0) {
            nudge_ = turned(direction, blockedTimes_ % 2 ? 90.0f : -90.0f);
            nudgeSteps_ = 15;
        }
        meshDue_ = planDue_ = true;
    }
    progressMark_ = at;
    progressSince_ = step_;
}

}  // namespace sim
