// The coin: a gold disc stood on edge that spins about its upright and bobs,
// floating centred on its mesh's box.
#include <cmath>

#include "game/looks/register_looks.h"

namespace game {

namespace {

using engine::Primitive;

// A coin stands on edge: its face is the box's x and y, its thickness z.
constexpr engine::Vec3 kCoinExtent{1.0f, 1.0f, 0.17f};

void buildCoin(const engine::ModelInput& in, engine::BuiltModel& out) {
    const double seconds = in.seconds;
    const float spin = static_cast<float>(std::fmod(seconds * 160.0, 360.0));
    const float bob = 0.05f * static_cast<float>(std::sin(seconds * 3.0));
    // Stood on edge (a cylinder's axis turned to z), spinning about y.
    const glm::mat4 fit = engine::fitOnFloor(in.placement, kCoinExtent, engine::Pivot::Middle);
    const glm::mat4 face = fit * engine::translation({0, 0.5f + bob, 0}) * engine::rotationDegrees({0, spin, 0}) *
                           engine::rotationDegrees({90, 0, 0});
    out.add(Primitive::Cylinder, face * engine::scaling({0.92f, 0.16f, 0.92f}), {1.0f, 0.76f, 0.12f, 1});
    out.add(Primitive::Cylinder, face * engine::scaling({0.66f, 0.20f, 0.66f}), {1.0f, 0.90f, 0.38f, 1});
    out.add(Primitive::Box, face * engine::scaling({0.14f, 0.23f, 0.42f}), {0.95f, 0.68f, 0.08f, 1});
    out.bounds = engine::fittedBounds(in.placement, kCoinExtent, engine::Pivot::Middle);
    out.shadow = engine::ShadowBlob{engine::transformPoint(fit, {0, 0, 0}),
                                    0.32f * engine::reach(fit, {0, 0, 0}, {1, 0, 0})};
}

}  // namespace

void registerCoinModel(engine::ModelRegistry& registry) { registry.add(std::string(kCoinModel), buildCoin); }

}  // namespace game
