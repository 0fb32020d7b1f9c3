// The procedural props of the stages: a spinning coin, a flickering fire
// and a tower of stacked blocks. `seconds` is the world's time, which spins
// and flickers them.
#pragma once

#include "engine/render/gl/batch_writer.h"
#include "engine/render/gl/model_placement.h"

namespace engine {

// A coin stands on edge: its face is the box's x and y, its thickness z.
inline constexpr Vec3 kCoinExtent{1.0f, 1.0f, 0.17f};

void buildCoin(BatchWriter& out, const ModelPlacement& placement, double seconds);
void buildFire(BatchWriter& out, const ModelPlacement& placement, double seconds);
// A tower fills its mesh's box; `colour` tints its blocks.
void buildTower(BatchWriter& out, const ModelPlacement& placement, const Colour& colour);

}  // namespace engine
