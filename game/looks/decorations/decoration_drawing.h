// The decorations some wolves wear, drawn on the rig of the wolf wearing
// them so that they move with it: armour on the right foreleg, a rock on
// the back, rings circling the body, white balls and fireballs orbiting,
// a magic circle on the ground under the paws. Each is one file here; the
// wolf screen places them as objects of their own (decorations.h), the
// dressed wolf of the stages draws those of its design with itself.
#pragma once

#include <cstdint>

#include "engine/render/models.h"
#include "game/looks/wolf_design.h"
#include "game/looks/wolf_rig.h"

namespace game {

struct DecorationInput {
    const WolfRig& rig;
    const WolfBuild& build;  // of the wolf wearing it
    double seconds;       // the world's time: orbits, spins and flicker follow it
    std::int32_t look;    // its number among its kind
};

void drawArmour(engine::BuiltModel& out, const DecorationInput& in);
void drawRock(engine::BuiltModel& out, const DecorationInput& in);
void drawRing(engine::BuiltModel& out, const DecorationInput& in);
void drawWhiteBall(engine::BuiltModel& out, const DecorationInput& in);
void drawMagicCircle(engine::BuiltModel& out, const DecorationInput& in);
void drawFireball(engine::BuiltModel& out, const DecorationInput& in);

// Draws one decoration (nothing for None).
void drawDecoration(Decoration kind, engine::BuiltModel& out, const DecorationInput& in);

// Where a decoration orbiting at `radius` and `height` above the body's
// middle is after `turns` turns (the wolf's frames are in model units).
glm::mat4 orbitFrame(const WolfRig& rig, float turns, float radius, float height);

}  // namespace game
