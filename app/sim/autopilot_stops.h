// The places of a stage the autopilot heads for, found by their tags and
// parts: the standing towers with the marked piece that must be knocked
// away, the rest areas, the goal, and things worth picking up on the way
// (coins, and the touch volume of a wolf to be found).
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "engine/scene/object_ref.h"

namespace engine {
class World;
}

namespace sim {

enum class StopKind { Tower, Rest, Goal, Coin, Wolf };

struct Stop {
    StopKind kind = StopKind::Goal;
    engine::ObjectRef object;  // the tower, rest area, goal, coin or touch volume
    engine::ObjectRef piece;   // a tower's marked piece
    std::string name;          // kept for the notes after the object is gone
};

std::vector<Stop> standingTowers(engine::World& world);
std::vector<Stop> restAreas(engine::World& world);
std::optional<Stop> goalOf(engine::World& world);
std::vector<Stop> pickups(engine::World& world);

// Still in the stage: a tower whose piece has not been knocked away, a coin not taken.
bool stands(const Stop& stop);
// Where the wolf aims: a tower's marked piece, else the middle of the stop's
// volume; on the ground at height `groundY`.
engine::Vec3 aimOf(const Stop& stop, float groundY);

const char* kindName(StopKind kind);

}  // namespace sim
