// The procedural low-poly wolf: body, chest, head with snout, jaw, nose,
// eyes and ears, a tail and four legs with paws, in the coat of its mesh's
// look and posed by its animator's clip. In model units it faces +z, stands
// on y = 0 and is about 0.85 tall and 1.3 long. It is as wide and tall as
// fits its mesh's box (the stage camera sees it from behind); its length
// follows.
#pragma once

#include "engine/render/models.h"
#include "game/looks/wolf_coats.h"
#include "game/looks/wolf_pose.h"

namespace game {

inline constexpr engine::Vec3 kWolfExtent{0.42f, 0.86f, 1.30f};
inline constexpr engine::Fit kWolfFit = engine::Fit::WidthAndHeight;
inline constexpr engine::Pivot kWolfPivot = engine::Pivot::Feet;

void buildWolf(engine::BuiltModel& out, const engine::ModelPlacement& placement, const WolfPose& pose,
               const WolfCoat& coat);
// The wolf of one mesh in `coat`, posed by the mesh's pose: its parts, its
// bounds and its shadow.
void buildWolfMesh(const engine::ModelInput& in, engine::BuiltModel& out, const WolfCoat& coat);

}  // namespace game
