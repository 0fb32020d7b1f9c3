// Turns the world's live particles into the triangles the scene pass draws
// with its own program: each particle is a small flat shape facing the
// camera, unlit (a zero normal) and fogged like the scene around it. The
// batch is kept from frame to frame, so drawing allocates nothing once it
// has grown to the busiest frame.
#pragma once

#define PAWDO_INTERNAL_OF render_gl
#include "engine/internal_only.h"

#include <span>
#include <vector>

#include "engine/render/gl/frame_facts.h"
#include "engine/render/gl/internal/scene_vertex.h"
#include "engine/render/particles.h"

namespace engine {

// Spark: two crossed diamonds; puff: a soft-edged disc; flake: a turned quad.
void buildParticleBatch(std::span<const Particle> particles, const CameraView& view, SceneBatch& out);

// Where each particle showed in the window, for checks of a drawn frame.
void describeParticles(std::span<const Particle> particles, const CameraView& view,
                       std::vector<DrawnParticle>& out);

}  // namespace engine
