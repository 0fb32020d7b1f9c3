// The autopilot's navigation mesh of a stage: the solids that stand still
// and, unless the wolf has to cross them, a tall footprint of every damage
// volume that neither moves nor comes and goes, so that paths lead round
// them, and the ground that walls turning in place sweep. Other movers and
// fires are left out (the watch looks after them), and so
// are loose bodies: tower pieces are there to be run into, and the wolf
// pushes a block out of its way.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/sim/autopilot_body.h"
#include "engine/math/math.h"
#include "engine/navigation/nav_mesh.h"

namespace engine {
class World;
}

namespace sim {

class StageWatch;

// KeepOff: paths go round still damage volumes and the discs that turning
// walls sweep. Cross: neither counts, for a stop there is no other way to.
enum class HazardRule { KeepOff, Cross };

// Null with `error` set when the stage gives nothing to build on.
std::unique_ptr<engine::NavMesh> buildStageMesh(const engine::World& world, const StageWatch& watch,
                                                const WolfBody& body, HazardRule hazards, std::string& error);

// Along the ground, corner to corner.
float pathLength(const std::vector<engine::Vec3>& corners);

}  // namespace sim
