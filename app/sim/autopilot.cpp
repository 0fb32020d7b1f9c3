#include "app/sim/autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "app/sim/autopilot_ground.h"
#include "app/sim/autopilot_route.h"
#include "engine/input/input.h"
#include "engine/physics/character_mover.h"
#include "engine/world/world.h"
#include "game/stage/controller.h"
#include "game/stage/wolf_run.h"

namespace sim {

namespace {

// Steps at the start with the stick at rest, so that walls that move from
// the first step on are known before the first path is drawn.
constexpr std::int64_t kWarmupSteps = 3;
// Extra walk reckoned for pushing a tower's piece away.
constexpr float kPushAllowance = 2.5f;
// A walk the mesh cannot draw is reckoned as the straight line times this.
constexpr float kDetourFactor = 1.2f;
// The wolf is this near the end of a path that falls short of its stop.
constexpr float kNearPathEnd = 1.5f;

std::int64_t rounded(float value) { return static_cast<std::int64_t>(std::lround(value)); }

}  // namespace

Autopilot::Autopilot(engine::World& world, Listener listener, AdvertCloser closer)
    : world_(world), listener_(std::move(listener)), closer_(std::move(closer)) {
    engine::SceneObject* wolf = world_.find("Wolf");
    if (!wolf || !wolf->getComponent<game::Controller>())
        throw AutopilotError("no shown \"Wolf\" with a Controller in scene \"" + world_.sceneName() + "\"");
    const auto* mover = wolf->getComponent<engine::CharacterMover>();
    if (!mover) throw AutopilotError("the \"Wolf\" has no CharacterMover");
    wolf_ = wolf->ref();
    body_ = wolfBodyOf(*mover);
    watch_.scan(world_, 0);
}

Autopilot::~Autopilot() = default;

// Looked up afresh at each call, so a wolf that has gone ends in AutopilotError and not in a null
// pointer.
game::Controller& Autopilot::controller() const {
    engine::SceneObject* wolf = wolf_.get();
    auto* controller = wolf ? wolf->getComponent<game::Controller>() : nullptr;
    if (!controller) throw AutopilotError("the \"Wolf\" and its Controller are gone");
    return *controller;
}

engine::Vec3 Autopilot::here() const { return wolf_->transform().position(); }

float Autopilot::unitsPerStep() const { return game::runAlong(1.0f, controller().speed); }

AutopilotResult Autopilot::run(std::int64_t maxSteps) {
    auto& stick = engine::requireInputSystem(world_).devices().scripted();
    lastStamina_ = controller().hp;
    note("start", {{"stamina", std::int64_t{controller().hp}},
                   {"towers", static_cast<std::int64_t>(standingTowers(world_).size())},
                   {"rests", static_cast<std::int64_t>(restAreas(world_).size())}});
    while (!controller().GoalHantei && step_ < maxSteps) {
        if (world_.isCovered()) {
            if (!waitOutAdvert(stick)) return finish("covered");
            continue;
        }
        coveredTicks_ = 0;
        stick.setMove(step_ < kWarmupSteps ? engine::Vec2(0.0f) : byHand(decide()));
        world_.tick(engine::Time::kPhysicsStep);
        ++step_;
        if (watch_.observe(step_)) meshDue_ = planDue_ = true;
        noteHurt();
    }
    stick.setMove(engine::Vec2(0.0f));
    lastStamina_ = controller().hp;
    noteHurt();  // a loss that ended the attempt
    if (!controller().GoalHantei) return finish("timeout");
    return finish(controller().FC == 0 ? "clear" : "fail");
}

// Running costs a point every fourth step; more than that at once is
// damage. Told once the wolf is out of harm's way, with the whole loss.
void Autopilot::noteHurt() {
    const std::int32_t hp = controller().hp;
    // With stamina going 50, 45, 41, 41, the first two drops add up to 9 points over 2 steps, and
    // the third step, without damage, tells them. A drop from 50 to 49 is taken as running.
    const bool hurt = hp < lastStamina_ - 1;
    if (hurt) {
        hurtLoss_ += lastStamina_ - hp;
        ++hurtSteps_;
    } else if (hurtSteps_ > 0) {
        note("hurt", {{"lost", std::int64_t{hurtLoss_}}, {"steps", std::int64_t{hurtSteps_}}, {"stamina", std::int64_t{hp}}});
        hurtLoss_ = hurtSteps_ = 0;
    }
    lastStamina_ = hp;
}

AutopilotResult Autopilot::finish(const std::string& result) {
    const game::Controller& c = controller();
    note("result", {{"result", result}, {"steps", step_}, {"stamina", std::int64_t{c.hp}},
                    {"coins", std::int64_t{c.coins}}});
    return {result, step_, c.hp, c.coins};
}

void Autopilot::note(const std::string& event, std::vector<std::pair<std::string, AutopilotNote::Value>> details) {
    if (!listener_) return;
    // The step leads the details of each note, whatever the caller adds.
    AutopilotNote n{event, {{"step", step_}}};
    for (auto& detail : details) n.details.push_back(std::move(detail));
    listener_(n);
}

engine::Vec2 Autopilot::decide() {
    noteBrokenTowers();
    // A pickup that no longer stands is told as picked up. Whatever kind of target has gone, a new
    // plan is needed.
    if (target_ && !stands(*target_)) {
        if (target_->kind == StopKind::Coin || target_->kind == StopKind::Wolf)
            note("pickup", {{"kind", kindName(target_->kind)}, {"name", target_->name}});
        planDue_ = true;
    }
    // The mesh comes before the plan, which uses mesh_ without a null check.
    if (meshDue_) rebuildMesh();
    if (planDue_) plan();
    if (!target_) return engine::Vec2(0.0f);
    // Only every tenth step, as each look may draw a path to several pickups.
    if (step_ % 10 == 0) tryPickup();
    // A nudge replaces normal steering until its steps are used up; the comma counts one down and
    // then yields the direction.
    const engine::Vec2 wanted = nudgeSteps_ > 0 ? (--nudgeSteps_, nudge_) : steer();
    // Nudges pass through avoid() as well, and progress is judged by the direction really held.
    const engine::Vec2 direction = avoid(wanted);
    trackProgress(direction);
    return direction;
}

void Autopilot::rebuildMesh() {
    meshDue_ = false;
    // Dropped because it shows the stage as it was; setPathTo() builds it again when a path needs
    // it.
    crossingMesh_.reset();
    watch_.scan(world_, step_);
    std::string error;
    mesh_ = buildStageMesh(world_, watch_, body_, HazardRule::KeepOff, error);
    if (!mesh_) throw AutopilotError("no navigation mesh for the stage: " + error);
}

void Autopilot::noteBrokenTowers() {
    bool broke = false;
    // towersSeen_ holds the towers of the last full plan, and the broken ones are erased below, so
    // each is told once. If two of five break in the same step, both notes say 3 left.
    for (const Stop& tower : towersSeen_) {
        if (stands(tower)) continue;
        broke = true;
        note("break", {{"tower", tower.name}, {"left", static_cast<std::int64_t>(standingTowers(world_).size())},
                       {"stamina", std::int64_t{controller().hp}}});
    }
    if (!broke) return;
    std::erase_if(towersSeen_, [](const Stop& tower) { return !stands(tower); });
    planDue_ = true;
}

// A walk the mesh cannot draw to its end (the goal behind its wall) is
// reckoned from the straight line.
float Autopilot::walkLength(const engine::Vec3& from, const engine::Vec3& to) const {
    const engine::NavPath path = mesh_->findPath(from, to);
    // A straight line of 10 is reckoned as 12. A partial path of 8 that ends 3 short gives 11, so
    // 12 is used; with a drawn length of 15, the 15 stands.
    const float straight = flatDistance(from, to) * kDetourFactor;
    if (!path.found()) return straight;
    const float drawn = pathLength(path.corners) + flatDistance(path.corners.back(), to);
    return path.partial ? std::max(drawn, straight) : drawn;
}

// The towers nearest first, each from the one before, then the goal.
std::vector<Stop> Autopilot::orderedStops(const std::vector<Stop>& towers, const std::optional<Stop>& goal) const {
    std::vector<Stop> left = towers, ordered;
    engine::Vec3 from = here();
    while (!left.empty()) {
        // Greedy, so not always the shortest round: on a line from 0 with towers at 2, -3 and 9,
        // it goes to 2, then -3 (5 away, against 7), then 9. Each comparison draws two paths.
        auto nearest = std::min_element(left.begin(), left.end(), [&](const Stop& a, const Stop& b) {
            return walkLength(from, aimOf(a, from.y)) < walkLength(from, aimOf(b, from.y));
        });
        // Read before the erase below, which ends the iterator's life.
        from = aimOf(*nearest, from.y);
        ordered.push_back(*nearest);
        left.erase(nearest);
    }
    if (goal) ordered.push_back(*goal);
    return ordered;
}

void Autopilot::plan() {
    planDue_ = false;
    const bool onPickup = target_ && (target_->kind == StopKind::Coin || target_->kind == StopKind::Wolf);
    if (onPickup && stands(*target_) && step_ - targetSince_ <= kPickupPatience) {
        setPathTo(aim_);  // the stage changed under the way: the same pickup on a fresh path
        return;
    }
    towersSeen_ = standingTowers(world_);
    const std::vector<Stop> stops = orderedStops(towersSeen_, goalOf(world_));
    const std::vector<Stop> rests = restAreas(world_);
    if (stops.empty()) {
        if (target_) note("idle", {{"reason", "no tower and no goal in the stage"}});
        target_.reset();
        return;
    }
    const engine::Vec3 start = here();
    RouteFacts facts;
    engine::Vec3 from = start;
    for (const Stop& stop : stops) {
        const engine::Vec3 to = aimOf(stop, start.y);
        facts.legs.push_back(walkLength(from, to) + (stop.kind == StopKind::Tower ? kPushAllowance : 0.0f));
        from = to;
    }
    const engine::Vec3 first = aimOf(stops.front(), start.y);
    for (const Stop& rest : rests) {
        const engine::Vec3 at = aimOf(rest, start.y);
        facts.restFromHere.push_back(walkLength(start, at));
        facts.restFromFirst.push_back(walkLength(first, at));
        facts.restToFirst.push_back(walkLength(at, first));
    }
    const game::Controller& c = controller();
    const auto felt = static_cast<std::int32_t>(std::lround(static_cast<float>(c.hp) * (1.0f + handling_.staminaOptimism)));
    const LegChoice choice = chooseLeg(facts, felt, unitsPerStep(), c.StayConf);
    reserve_ = choice.reserve;
    const Stop& next = choice.rest >= 0 ? rests[static_cast<std::size_t>(choice.rest)] : stops.front();
    if (choice.shortOfStamina) note("short", {{"stamina", std::int64_t{c.hp}}, {"to", next.name}});
    headFor(next, choice.rest >= 0 ? "stamina" : next.kind == StopKind::Goal ? "goal" : "tower");
}

void Autopilot::headFor(const Stop& stop, const char* why) {
    const bool pickup = stop.kind == StopKind::Coin || stop.kind == StopKind::Wolf;
    // Back on the way after a pickup, or planned afresh: told once.
    const bool same = !pickup && stop.object.handle() == announced_;
    // Pickups leave announced_ alone, so going back to the same tower afterwards is not told as a
    // new target.
    if (!pickup) announced_ = stop.object.handle();
    target_ = stop;
    aim_ = aimOf(stop, here().y);
    mode_ = Mode::Travel;
    setPathTo(aim_);
    progressMark_ = here();
    progressSince_ = step_;
    staminaAtChoice_ = controller().hp;
    // For a target already told, the path and the progress mark are fresh, but the blocked and
    // push counts go on; otherwise each new plan would start them over.
    if (same) return;
    targetSince_ = step_;
    blockedTimes_ = 0;
    sideTries_ = 0;
    note("target", {{"kind", kindName(stop.kind)}, {"name", stop.name}, {"why", why},
                    {"x", std::round(aim_.x * 100.0) / 100.0}, {"z", std::round(aim_.z * 100.0) / 100.0},
                    {"stamina", std::int64_t{controller().hp}}, {"spare", rounded(reserve_)}});
    if (stop.kind == StopKind::Tower) {
        pieceStart_ = stop.piece->transform().position();
        pushBest_ = 0.0f;
        pushBestStep_ = step_;
    }
}

// A stop past a damage volume it cannot go round is reached across it,
// once the wolf has come as near as the way round allows (a gate on the way
// may open first).
void Autopilot::setPathTo(const engine::Vec3& aim) {
    const engine::Vec3 start = here();
    engine::NavPath path = mesh_->findPath(start, aim);
    // No path at all counts as endlessly short, so whatever path the crossing mesh finds is
    // better.
    const float shortBy = path.found() ? flatDistance(path.corners.back(), aim) : std::numeric_limits<float>::max();
    const bool tower = target_ && target_->kind == StopKind::Tower;
    const bool cameNear = !path.found() || flatDistance(start, path.corners.back()) < kNearPathEnd;
    // A tower's path may end up to 2.5 from its aim before a crossing is tried; other stops allow
    // 0.5.
    if (shortBy > (tower ? 2.5f : 0.5f) && cameNear) {
        std::string error;
        if (!crossingMesh_) crossingMesh_ = buildStageMesh(world_, watch_, body_, HazardRule::Cross, error);
        engine::NavPath across = crossingMesh_ ? crossingMesh_->findPath(start, aim) : engine::NavPath{};
        // The crossing must end more than 0.25 nearer. With the way round 4 short, one ending 3.8
        // short is refused and one ending 0.1 short is taken.
        if (across.found() && flatDistance(across.corners.back(), aim) + 0.25f < shortBy) {
            note("crossing", {{"to", target_ ? target_->name : ""}});
            path = std::move(across);
        }
    }
    // Without a path the wolf heads straight for the aim. Entry 0 is then its own place, so the
    // walk begins with corner 1.
    path_ = path.found() ? std::move(path.corners) : std::vector<engine::Vec3>{start, aim};
    corner_ = 1;
}

// Coins and found wolves close to the way, when the stamina to spare allows.
void Autopilot::tryPickup() {
    if (mode_ != Mode::Travel || waitingFor_ || !target_) return;
    // A pickup never leads on to another; the way to the main stop is taken up first.
    if (target_->kind == StopKind::Coin || target_->kind == StopKind::Wolf) return;
    const engine::Vec3 start = here();
    const engine::Vec2 heading = followPath();
    std::optional<Stop> best;
    float bestLength = std::numeric_limits<float>::max();
    for (const Stop& pickup : pickups(world_)) {
        if (std::find(passedPickups_.begin(), passedPickups_.end(), pickup.object.handle()) != passedPickups_.end())
            continue;
        const engine::Vec3 at = aimOf(pickup, start.y);
        const float reach = pickup.kind == StopKind::Wolf ? 8.0f : 3.0f;
        if (flatDistance(start, at) > reach || liesAhead(at, heading)) continue;
        const engine::NavPath path = mesh_->findPath(start, at);
        // Only a pickup the mesh reaches fully counts, so no detour ends at a wall.
        if (!path.found() || path.partial || flatDistance(path.corners.back(), at) > 0.5f) continue;
        const float length = pathLength(path.corners);
        // Bounds the walk at 4.2 for a reach of 3 and 11.2 for a reach of 8. The cost is taken for
        // twice the length, there and back.
        if (length > reach * 1.4f || staminaCost(2.0f * length, unitsPerStep()) > reserve_) continue;
        if (length < bestLength) bestLength = length, best = pickup;
    }
    if (!best) return;
    // Later pickups before the next full plan must make do with what is left.
    reserve_ -= staminaCost(2.0f * bestLength, unitsPerStep());
    // Marked when chosen, not when collected, so one that was given up is not tried again.
    passedPickups_.push_back(best->object.handle());
    headFor(*best, "on the way");
}

}  // namespace sim
