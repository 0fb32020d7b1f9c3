/*
 * Turns a world's tagged objects and known component classes into lists of stops, then tells for
 * one stop whether it still stands and which ground point to aim at. A stop holds references, not
 * pointers, and `stands` and `aimOf` resolve them again on each call, so a list can be kept while
 * objects are destroyed. Tower stops alone carry a piece, and that piece decides both answers for
 * them.
 */
#include "app/sim/autopilot_stops.h"

#include "engine/content/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/world/world.h"

namespace sim {

namespace {

// Stage parts known by their class: the code of those classes is the game's,
// the autopilot only needs to recognise them.
constexpr const char* kMarkedPiece = "TowerBreak";
constexpr const char* kFoundWolfTouch = "InstageDestroy";

bool hasClass(const engine::SceneObject& object, const char* className) {
    for (const auto& component : object.components())
        if (component->componentClass() && component->componentClass()->name == className) return true;
    return false;
}

// Depth first, the object itself before its children, so the first match in child order wins.
engine::SceneObject* markedPieceUnder(engine::SceneObject& object) {
    if (hasClass(object, kMarkedPiece)) return &object;
    for (engine::SceneObject* child : object.children())
        if (engine::SceneObject* found = markedPieceUnder(*child)) return found;
    return nullptr;
}

std::vector<Stop> tagged(engine::World& world, const char* tag, StopKind kind) {
    std::vector<Stop> stops;
    for (engine::SceneObject* object : world.findAllWithTag(tag))
        stops.push_back({kind, object->ref(), {}, object->name()});
    return stops;
}

}  // namespace

std::vector<Stop> standingTowers(engine::World& world) {
    std::vector<Stop> towers;
    for (engine::SceneObject* tower : world.findAllWithTag("Tower")) {
        engine::SceneObject* piece = markedPieceUnder(*tower);
        // A tower with no marked piece becomes its own piece, so it stands until the tower itself
        // is hidden or destroyed.
        towers.push_back({StopKind::Tower, tower->ref(), piece ? piece->ref() : tower->ref(), tower->name()});
    }
    return towers;
}

std::vector<Stop> restAreas(engine::World& world) { return tagged(world, "Conf", StopKind::Rest); }

std::optional<Stop> goalOf(engine::World& world) {
    engine::SceneObject* goal = world.findWithTag("Goal");
    if (!goal) return std::nullopt;
    return Stop{StopKind::Goal, goal->ref(), {}, goal->name()};
}

std::vector<Stop> pickups(engine::World& world) {
    std::vector<Stop> found = tagged(world, "coin", StopKind::Coin);
    // Touch volumes are recognised by class, not by tag, so every object is looked at. The
    // parent's name is the one kept for the notes.
    for (engine::SceneObject* object : world.objects())
        if (object->isShown() && !object->isDestroyed() && hasClass(*object, kFoundWolfTouch))
            found.push_back({StopKind::Wolf, object->ref(), {}, object->parent() ? object->parent()->name() : object->name()});
    return found;
}

bool stands(const Stop& stop) {
    const engine::SceneObject* object = stop.object.get();
    if (!object || object->isDestroyed() || !object->isShown()) return false;
    if (stop.kind != StopKind::Tower) return true;
    // Hiding the piece is not enough: it must be destroyed, or its reference no longer resolve,
    // for the tower to count as done.
    const engine::SceneObject* piece = stop.piece.get();
    return piece && !piece->isDestroyed();
}

engine::Vec3 aimOf(const Stop& stop, float groundY) {
    engine::Vec3 aim(0.0f);
    if (stop.kind == StopKind::Tower && stop.piece) {
        aim = stop.piece->transform().position();
    } else if (engine::SceneObject* object = stop.object.get()) {
        const engine::Collider* volume = nullptr;
        // The first trigger wins. Its centre is in local space, hence `transformPoint`; without a
        // trigger the object's own origin serves.
        for (const engine::Collider* collider : object->getComponents<engine::Collider>())
            if (collider->isTrigger) volume = volume ? volume : collider;
        aim = volume ? object->transform().transformPoint(volume->center) : object->transform().position();
    }
    aim.y = groundY;
    return aim;
}

const char* kindName(StopKind kind) {
    switch (kind) {
        case StopKind::Tower: return "tower";
        case StopKind::Rest: return "rest";
        case StopKind::Goal: return "goal";
        case StopKind::Coin: return "coin";
        case StopKind::Wolf: return "wolf";
    }
    return "?";
}

}  // namespace sim
