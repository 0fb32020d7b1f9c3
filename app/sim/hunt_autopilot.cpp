/*
 * Plays a hunt by setting a scripted move stick before each physics step and ticking the world
 * itself. The loop in run() asks decide() for a direction: the soonest affordable meeting with a
 * free prey, or else a rest area to wait in, both bent around damage areas by steerTo(). No plan
 * is kept between steps, so a prey that changes course is simply forecast again. Rest and damage
 * areas are read once, in the constructor, while the wolf's state is looked up afresh through
 * controller(). Positions are handled on the ground plane, and costs are compared in physics steps
 * and stamina points.
 */
#include "app/sim/hunt_autopilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/input/input.h"
#include "engine/navigation/nav_agent.h"
#include "engine/physics/character_mover.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"
#include "game/hunting/haunting_controller.h"
#include "game/hunting/random_move.h"
#include "game/hunting/random_move2.h"
#include "game/stage/wolf_run.h"

namespace sim {

namespace {

// How far ahead a prey's run is forecast, in physics steps (5 s).
constexpr std::int64_t kForecastSteps = 250;
// Stamina kept in hand on top of the way to a rest area after a catch.
constexpr float kStaminaReserve = 4;
// Damage areas are kept this far off, and looked for this far ahead.
constexpr float kDamageMargin = 0.8f;
constexpr float kLookAhead = 1.5f;
constexpr float kStepSeconds = engine::Time::kPhysicsStep;

// Drops the height: in the ground vectors used below, y holds the world's z.
engine::Vec2 flat(const engine::Vec3& v) { return {v.x, v.z}; }

// A vector too short to have a direction gives exact zero instead of a division by almost nothing;
// steerTo() tests for that zero.
engine::Vec2 unit(engine::Vec2 v) {
    const float length = glm::length(v);
    return length > 1e-6f ? v / length : engine::Vec2(0.0f);
}

engine::Vec2 rotated(engine::Vec2 v, float degrees) {
    const float r = glm::radians(degrees);
    return {v.x * std::cos(r) - v.y * std::sin(r), v.x * std::sin(r) + v.y * std::cos(r)};
}

std::vector<HuntAutopilot::Area> boxesTagged(engine::World& world, const char* tag) {
    std::vector<HuntAutopilot::Area> areas;
    for (engine::SceneObject* object : world.findAllWithTag(tag)) {
        const auto* box = object->getComponent<engine::BoxCollider>();
        if (!box) continue;
        const engine::Vec3 scale = glm::abs(object->transform().lossyScale());
        const engine::Vec3 centre = object->transform().transformPoint(box->center);
        // Half sizes run along the world's x and z. A size of 4 by 2 at scale 1.5 by 1 gives half
        // (3, 1); the absolute scale keeps them positive for mirrored objects.
        areas.push_back({flat(centre), engine::Vec2(box->size.x * scale.x, box->size.z * scale.z) * 0.5f,
                         object->name()});
    }
    return areas;
}

// The edge counts as inside. A negative margin shrinks the box: half 2 with margin -0.5 accepts
// offsets up to 1.5.
bool inside(const HuntAutopilot::Area& area, engine::Vec2 point, float margin) {
    const engine::Vec2 d = glm::abs(point - area.centre);
    return d.x <= area.half.x + margin && d.y <= area.half.y + margin;
}

// Zero inside the box. Past a corner both axes count: half (2, 1) and an offset of (5, 5) leave
// (3, 4), a distance of 5.
float distanceTo(const HuntAutopilot::Area& area, engine::Vec2 point) {
    const engine::Vec2 d = glm::max(glm::abs(point - area.centre) - area.half, engine::Vec2(0.0f));
    return glm::length(d);
}

// Where a wandering prey runs, step by step, by its own rule: forward at
// its speed, turning toward its target. A new target it will draw later is
// not known, so the forecast ends there.
std::vector<engine::Vec2> forecastWalk(const game::RandomMove& prey) {
    std::vector<engine::Vec2> path;
    engine::Vec3 position = prey.object().transform().position();
    engine::Quat rotation = prey.object().transform().rotation();
    // A zero target gives no direction to look in, so the identity rotation is used instead.
    const engine::Quat wanted =
        prey.target == engine::Vec3(0.0f) ? engine::kIdentityRotation : engine::lookRotation(prey.target);
    const float factor = std::clamp(kStepSeconds * prey.hspeed, 0.0f, 1.0f);
    // Whole steps left before a new target is drawn. The loop takes one more, so a prey just about
    // to draw still gets a point: 0.5 s left at 0.02 s a step is 25, hence 26 points.
    const auto known = static_cast<std::int64_t>((prey.interval() - prey.sinceTarget()) / kStepSeconds);
    for (std::int64_t k = 0; k < std::min(kForecastSteps, known + 1); ++k) {
        position += engine::forwardOf(rotation) * kStepSeconds * prey.hspeed;
        rotation = glm::slerp(rotation, wanted, factor);
        path.push_back(flat(position));
    }
    return path;
}

// A prey on its agent keeps its velocity for the forecast.
std::vector<engine::Vec2> forecastRun(const engine::NavAgent& agent) {
    std::vector<engine::Vec2> path;
    const engine::Vec2 start = flat(agent.object().transform().position());
    const engine::Vec2 velocity = flat(agent.velocity());
    // Counting from 1 makes path[0] the place after one step, as in forecastWalk(); chase() relies
    // on this when it turns an index into steps.
    for (std::int64_t k = 1; k <= kForecastSteps; ++k) path.push_back(start + velocity * (kStepSeconds * static_cast<float>(k)));
    return path;
}

bool caught(const engine::SceneObject& prey) {
    if (const auto* walk = prey.getComponent<game::RandomMove>()) return walk->isTouch != 0;
    if (const auto* run = prey.getComponent<game::RandomMove2>()) return run->Over != 0;
    // A "Goal" object with neither component counts as caught, which keeps it out of the chase and
    // of the waiting score.
    return true;
}

std::vector<engine::Vec2> forecast(const engine::SceneObject& prey) {
    if (const auto* walk = prey.getComponent<game::RandomMove>()) return forecastWalk(*walk);
    if (const auto* agent = prey.getComponent<engine::NavAgent>()) return forecastRun(*agent);
    return {flat(prey.transform().position())};
}

float sphereReach(const engine::SceneObject& prey) {
    const auto* sphere = prey.getComponent<engine::SphereCollider>();
    const engine::Vec3 scale = glm::abs(prey.transform().lossyScale());
    // The largest axis scale sets the radius: 0.5 at scale (1, 2, 1) reaches 1.
    return sphere ? sphere->radius * std::max({scale.x, scale.y, scale.z}) : 0.5f;
}

}  // namespace

bool isHunt(engine::World& world) {
    engine::SceneObject* wolf = world.find("Wolf");
    return wolf && wolf->getComponent<game::HauntingController>();
}

HuntAutopilot::HuntAutopilot(engine::World& world, Autopilot::Listener listener, Autopilot::AdvertCloser closer)
    : world_(world), listener_(std::move(listener)), closer_(std::move(closer)) {
    engine::SceneObject* wolf = world_.find("Wolf");
    if (!wolf || !wolf->getComponent<game::HauntingController>())
        throw AutopilotError("no shown \"Wolf\" with a HauntingController in scene \"" + world_.sceneName() + "\"");
    const auto* mover = wolf->getComponent<engine::CharacterMover>();
    if (!mover) throw AutopilotError("the \"Wolf\" has no CharacterMover");
    // Held as a reference that controller() resolves on each call, so a wolf that has gone raises
    // an error there instead of leaving a stale pointer.
    wolf_ = wolf->ref();
    catchReach_ = mover->radius * glm::abs(wolf->transform().lossyScale()).x;
    rests_ = boxesTagged(world_, "Conf");
    damages_ = boxesTagged(world_, "Damage");
}

game::HauntingController& HuntAutopilot::controller() const {
    engine::SceneObject* wolf = wolf_.get();
    auto* hunter = wolf ? wolf->getComponent<game::HauntingController>() : nullptr;
    if (!hunter) throw AutopilotError("the \"Wolf\" and its HauntingController are gone");
    return *hunter;
}

engine::Vec2 HuntAutopilot::here() const { return flat(wolf_->transform().position()); }

float HuntAutopilot::unitsPerStep() const { return game::runAlong(1.0f, controller().speed); }

bool HuntAutopilot::over() const { return controller().haunt_hit != 0 || controller().FC != 0; }

AutopilotResult HuntAutopilot::run(std::int64_t maxSteps) {
    auto& stick = engine::requireInputSystem(world_).devices().scripted();
    lastStamina_ = controller().hp;
    note("start", {{"stamina", std::int64_t{lastStamina_}}, {"rests", static_cast<std::int64_t>(rests_.size())}});
    const AutopilotNotes notes = [this](const std::string& event, AutopilotNote::Details details) {
        note(event, std::move(details));
    };
    while (!over() && step_ < maxSteps) {
        if (world_.isCovered()) {
            // step_ stands still while the game is covered, so adverts do not use up maxSteps. A
            // false return ends the run.
            if (!waitOutAdvert(world_, stick, closer_, coveredTicks_, notes)) return finish("covered");
            continue;
        }
        coveredTicks_ = 0;
        // The order matters: the stick is set for the coming tick, and noteHurt() runs after it,
        // when the step's stamina loss can be seen.
        stick.setMove(decide());
        world_.tick(engine::Time::kPhysicsStep);
        ++step_;
        noteHurt();
    }
    // Lets go of the stick, which would otherwise keep the last direction after the run.
    stick.setMove(engine::Vec2(0.0f));
    // The catch is tested before the failure, so a step that brings both ends as "clear".
    if (controller().haunt_hit != 0) return finish("clear");
    return finish(controller().FC != 0 ? "fail" : "timeout");
}

engine::Vec2 HuntAutopilot::decide() {
    if (const std::optional<Plan> plan = bestChase()) {
        noteTarget("target", plan->prey ? plan->prey->name() : std::string("prey"));
        return steerTo(plan->meet);
    }
    return waitForPrey();
}

std::optional<HuntAutopilot::Plan> HuntAutopilot::bestChase() const {
    std::optional<Plan> best;
    for (engine::SceneObject* prey : world_.findAllWithTag("Goal")) {
        if (caught(*prey)) continue;
        const std::optional<Plan> plan = chase(*prey);
        // The strict comparison keeps the first prey found when two can be met equally soon.
        if (plan && (!best || plan->steps < best->steps)) best = plan;
    }
    return best;
}

// The first forecast step at which the wolf, running straight, is within
// reach of the prey, kept when the stamina lasts to there and on to a rest
// area, and the meeting point lies clear of damage.
std::optional<HuntAutopilot::Plan> HuntAutopilot::chase(engine::SceneObject& prey) const {
    const std::vector<engine::Vec2> path = forecast(prey);
    const engine::Vec2 from = here();
    const float step = unitsPerStep();
    // Taking 0.15 off the two radii makes the planned meeting a real overlap, not a bare touch.
    const float reach = catchReach_ + sphereReach(prey) - 0.15f;
    const bool resting = controller().StayConf;
    const float stamina = resting ? 100.0f : static_cast<float>(controller().hp);
    for (std::size_t k = 0; k < path.size(); ++k) {
        const auto steps = static_cast<std::int64_t>(k + 1);
        // Not reachable yet at this step. With a reach of 0.85 and 0.1 units a step, a point 2.85
        // away needs 20 steps, so it passes from index 19 on.
        if (glm::length(path[k] - from) - reach > step * static_cast<float>(steps)) continue;
        // The first reachable point decides: if it lies in damage or costs too much, this prey is
        // dropped for the step and later points are not tried.
        if (inDamage(path[k], kDamageMargin)) return std::nullopt;
        // A stamina point lasts three steps. Meeting after 60 steps with 30 more to a rest area
        // costs 30, so with the reserve at least 34 is needed.
        const float cost = (static_cast<float>(steps) + stepsToRest(path[k])) / 3.0f;
        if (cost + kStaminaReserve > stamina) return std::nullopt;
        return Plan{prey.ref(), path[k], steps};
    }
    return std::nullopt;
}

// No prey to meet: to the rest area where the prey are likeliest to pass,
// and stand there, which costs nothing.
engine::Vec2 HuntAutopilot::waitForPrey() {
    const Area* rest = restForWaiting();
    if (!rest) return engine::Vec2(0.0f);
    // The negative margin asks for the wolf's whole width to be within the box before it stops,
    // not just its centre.
    if (inside(*rest, here(), -catchReach_)) {
        noteTarget("wait", rest->name);
        return engine::Vec2(0.0f);
    }
    noteTarget("rest", rest->name);
    return steerTo(rest->centre);
}

// Among the rest areas the stamina reaches, the one nearest the free prey.
const HuntAutopilot::Area* HuntAutopilot::restForWaiting() const {
    const bool resting = controller().StayConf;
    const float stamina = resting ? 100.0f : static_cast<float>(controller().hp);
    const Area* best = nullptr;
    float bestScore = std::numeric_limits<float>::max();
    for (const Area& rest : rests_) {
        const float steps = distanceTo(rest, here()) / unitsPerStep();
        // From a rest area stamina counts as 100, which allows (100 - 4) * 3 = 288 steps. An area
        // the wolf already stands in passes whatever its stamina.
        if (steps / 3.0f + kStaminaReserve > stamina && !inside(rest, here(), 0)) continue;
        float score = 0;
        for (engine::SceneObject* prey : world_.findAllWithTag("Goal"))
            if (!caught(*prey)) score += distanceTo(rest, flat(prey->transform().position()));
        // The wolf's own way weighs half: an area 10 units farther from it must save more than 5
        // units in the summed prey distances to win.
        score += distanceTo(rest, here()) * 0.5f;
        if (score < bestScore) {
            bestScore = score;
            best = &rest;
        }
    }
    // When no area is affordable the nearest one is still the goal; the result is null if the
    // scene has no rest areas.
    return best ? best : nearestRest(here());
}

const HuntAutopilot::Area* HuntAutopilot::nearestRest(engine::Vec2 point) const {
    const Area* best = nullptr;
    for (const Area& rest : rests_)
        if (!best || distanceTo(rest, point) < distanceTo(*best, point)) best = &rest;
    return best;
}

// Without rest areas the way back costs nothing, so chase() then budgets for the meeting and the
// reserve alone.
float HuntAutopilot::stepsToRest(engine::Vec2 from) const {
    const Area* rest = nearestRest(from);
    return rest ? distanceTo(*rest, from) / unitsPerStep() : 0.0f;
}

engine::Vec2 HuntAutopilot::steerTo(engine::Vec2 point) const {
    const engine::Vec2 direction = unit(point - here());
    return direction == engine::Vec2(0.0f) ? direction : avoidDamage(direction);
}

// The way straight on, or the nearest turn of it that keeps off damage.
engine::Vec2 HuntAutopilot::avoidDamage(engine::Vec2 direction) const {
    // Tries 0, then 15, -15, 30, -30 and so on to 150 either way, so the smallest clear turn wins.
    // If none is clear, the wolf goes straight on.
    for (float turn = 0; turn <= 150; turn += 15) {
        for (float side : {1.0f, -1.0f}) {
            const engine::Vec2 tried = rotated(direction, turn * side);
            if (!inDamage(here() + tried * kLookAhead, kDamageMargin)) return tried;
            // Both sides are the same direction at turn 0, so one try is enough.
            if (turn == 0) break;
        }
    }
    return direction;
}

bool HuntAutopilot::inDamage(engine::Vec2 point, float margin) const {
    // Adding catchReach_ measures the margin from the wolf's edge: a margin of 0.8 and a radius of
    // 0.5 keep its centre 1.3 off the box.
    return std::any_of(damages_.begin(), damages_.end(),
                       [&](const Area& damage) { return inside(damage, point, margin + catchReach_); });
}

void HuntAutopilot::noteTarget(const std::string& event, const std::string& name) {
    const std::string key = event + ":" + name;
    // decide() runs on each uncovered step, so an unchanged choice is told once; going from one
    // target to another and back is told again.
    if (key == announced_) return;
    announced_ = key;
    note(event, {{"name", name}});
}

// Running costs a point every third step; more than that at once is damage.
void HuntAutopilot::noteHurt() {
    const std::int32_t hp = controller().hp;
    // Joins a run of hurt steps into one note, sent on the first step without such a drop. Stamina
    // of 80, 75, 70, 70 gives 10 lost over 2 steps.
    if (hp < lastStamina_ - 1) {
        hurtLoss_ += lastStamina_ - hp;
        ++hurtSteps_;
    } else if (hurtSteps_ > 0) {
        note("hurt", {{"lost", std::int64_t{hurtLoss_}}, {"steps", std::int64_t{hurtSteps_}}, {"stamina", std::int64_t{hp}}});
        hurtLoss_ = hurtSteps_ = 0;
    }
    lastStamina_ = hp;
}

AutopilotResult HuntAutopilot::finish(const std::string& result) {
    const std::int32_t hp = controller().hp;
    note("result", {{"result", result}, {"steps", step_}, {"stamina", std::int64_t{hp}}, {"coins", std::int64_t{0}}});
    return {result, step_, hp, 0};
}

void HuntAutopilot::note(const std::string& event, AutopilotNote::Details details) {
    if (!listener_) return;
    // The step goes in first, so it leads the details of every note.
    AutopilotNote n{event, {{"step", step_}}};
    for (auto& detail : details) n.details.push_back(std::move(detail));
    listener_(n);
}

}  // namespace sim
