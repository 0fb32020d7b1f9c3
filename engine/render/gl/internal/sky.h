// The sky: the gradient of the scene's palette (engine/render/render.h),
// melted into the fog at the horizon while fog is on, drawn as a dome of
// emissive triangles just inside the far plane whose corners take their
// colour from skyColour (frame_facts.h), which checks of a drawn frame use
// too. It is drawn by the scene's program in the opaque scene's state, so
// the first frame compiles no program of its own for it.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include "engine/math/math.h"
#include "engine/render/gl/frame_facts.h"
#include "engine/render/gl/internal/scene_vertex.h"
#include "engine/render/render.h"

namespace engine {

// The sky's bands (frame_facts.h) after the scene's fog.
SkyBands skyBands(const RenderSettings& settings);

// The dome that covers the view's screen: a grid of triangles facing the
// camera, each corner on the ray through its point of the screen, most of
// the way to the far plane, coloured as the sky along that ray.
void buildSkyDome(const CameraView& view, const SkyBands& bands, IndexedBatch& out);

}  // namespace engine
