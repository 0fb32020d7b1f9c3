// The rounded low-poly wolf: smooth ellipsoid and capsule forms for body,
// chest, haunches, head with snout, jaw, cheeks and ears, a tail of a few
// forms and four legs jointed at the knee, in its design's coat, build and
// markings and posed by its animator's clip (wolf_rig.h has its units).
#pragma once

#include "engine/render/models.h"
#include "game/looks/wolf_design.h"
#include "game/looks/wolf_pose.h"
#include "game/looks/wolf_rig.h"

namespace game {

void buildWolf(engine::BuiltModel& out, const WolfRig& rig, const WolfPose& pose, const WolfDesign& design);
// The wolf of one mesh in `design`, posed by the mesh's pose: its parts,
// its bounds and its shadow. Returns the rig it was drawn on.
WolfRig buildWolfMesh(const engine::ModelInput& in, engine::BuiltModel& out, const WolfDesign& design);

}  // namespace game
