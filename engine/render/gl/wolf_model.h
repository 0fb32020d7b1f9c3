// The procedural low-poly wolf: body, chest, head with snout, jaw, nose,
// eyes and ears, a tail and four legs with paws, coloured by one of the
// nine looks and posed by a WolfPose. In model units it faces +z, stands
// on y = 0 and is about 0.85 tall and 1.3 long. It is as wide and tall as
// fits its mesh's box (the stage camera sees it from behind); its length
// follows.
#pragma once

#include "engine/render/gl/batch_writer.h"
#include "engine/render/gl/model_placement.h"
#include "engine/render/gl/wolf_looks.h"
#include "engine/render/gl/wolf_pose.h"

namespace engine {

inline constexpr Vec3 kWolfExtent{0.42f, 0.86f, 1.30f};
inline constexpr Fit kWolfFit = Fit::WidthAndHeight;
inline constexpr Pivot kWolfPivot = Pivot::Feet;

void buildWolf(BatchWriter& out, const ModelPlacement& placement, const WolfPose& pose, const WolfLook& look);

}  // namespace engine
