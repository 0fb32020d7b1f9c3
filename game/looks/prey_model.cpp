// The hunting stages' prey: the wolf model in coats of their own, so that a
// prey never looks like the player's wolf, posed by the prey's animator: the
// wolf's gallop while it runs, and a caught pose once the player's wolf has
// touched it (crouched low, head and tail down, ears flat).
#include <cstdint>
#include <iterator>
#include <string>

#include "game/looks/register_looks.h"
#include "game/looks/wolf_model.h"

namespace game {

namespace {

constexpr WolfCoat kPreyCoats[] = {
    // 0: sand
    {{0.80f, 0.68f, 0.48f, 1}, {0.97f, 0.92f, 0.80f, 1}, {0.45f, 0.33f, 0.20f, 1}, {0.25f, 0.18f, 0.10f, 1}},
    // 1: ash
    {{0.42f, 0.42f, 0.44f, 1}, {0.70f, 0.70f, 0.72f, 1}, {0.16f, 0.16f, 0.18f, 1}, {0.85f, 0.95f, 0.40f, 1}},
    // 2: rust
    {{0.66f, 0.30f, 0.20f, 1}, {0.90f, 0.72f, 0.60f, 1}, {0.30f, 0.12f, 0.08f, 1}, {0.98f, 0.86f, 0.35f, 1}},
    // 3: violet
    {{0.55f, 0.42f, 0.72f, 1}, {0.88f, 0.82f, 0.96f, 1}, {0.28f, 0.18f, 0.40f, 1}, {0.98f, 0.70f, 0.30f, 1}},
    // 4: frost
    {{0.70f, 0.86f, 0.92f, 1}, {0.96f, 0.99f, 1.00f, 1}, {0.30f, 0.48f, 0.60f, 1}, {0.90f, 0.25f, 0.35f, 1}},
};

const WolfCoat& preyCoat(std::int32_t look) {
    const auto count = static_cast<std::int32_t>(std::size(kPreyCoats));
    if (look < 0 || look >= count) return kPreyCoats[0];
    return kPreyCoats[look];
}

// Caught: flat on the ground, looking down, tail tucked.
WolfPose caught(float /*t*/) {
    WolfPose p;
    p.crouch = 0.16f;
    p.pitch = -4.0f;
    p.legs = {62.0f, 58.0f, -62.0f, -58.0f};
    p.knees = {30.0f, 30.0f, -20.0f, -20.0f};
    p.headPitch = -26.0f;
    p.earBack = 60.0f;
    p.tailPitch = -20.0f;
    return p;
}

// Prey have the grey wolf's build and no markings: only their coats tell
// them apart. A hunt runs a pack of them, so they are drawn coarser.
void buildPreyModel(const engine::ModelInput& in, engine::BuiltModel& out) {
    WolfDesign design;
    design.detail = WolfDetail::Pack;
    design.coat = preyCoat(in.look);
    buildWolfMesh(in, out, design);
}

}  // namespace

int preyCoatCount() { return static_cast<int>(std::size(kPreyCoats)); }

void registerPreyModel(engine::ModelRegistry& registry) {
    engine::ModelRegistry::Entry prey = registry.add(std::string(kPreyModel), buildPreyModel);
    addWolfPoses(prey);
    prey.pose(std::string(kPreyCaughtClip), [](float t) { return packWolfPose(caught(t)); });
}

}  // namespace game
