// Where a sound stands between the speakers: from where its cause is on
// the screen, gently (a thing at the screen's edge sounds half way to that
// side), so the mix follows the picture without jumping ear to ear.
#pragma once

#include "engine/world/world.h"

namespace game {

// The pan (-0.5 .. 0.5) of a point seen by the scene's camera; 0 without a
// camera or behind it.
float screenPan(engine::World& world, const engine::Vec3& point);
// The pan of what the camera follows (the wolf in a stage); 0 when it follows nothing.
float followedPan(engine::World& world);

}  // namespace game
