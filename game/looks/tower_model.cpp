// The tower: a plinth, three blocks turned alternately, a roof and a flag,
// stretched to fill its mesh's box from its floor up and tinted by the
// mesh's colour.
#include <algorithm>

#include "game/looks/colour_shade.h"
#include "game/looks/register_looks.h"

namespace game {

namespace {

using engine::Colour;
using engine::Primitive;
using engine::partMatrix;

// The stack starts on the plinth's top at -0.42 and climbs three steps of 0.22 to 0.24, just past
// the roof's base at 0.23. buildTower places the roof, pole and flag by fixed heights, so they
// must move too if the block height or count changes.
void addBlocks(engine::BuiltModel& out, const glm::mat4& box, const Colour& colour) {
    const float blockHeight = 0.22f;
    for (int i = 0; i < 3; ++i) {
        const float y = -0.42f + blockHeight * (static_cast<float>(i) + 0.5f);
        const float width = 0.86f - 0.08f * static_cast<float>(i);
        const Colour c = i % 2 == 0 ? colour : shade(colour, 0.78f);
        // With the box leftmost, a block is sized, turned and placed in the unit box before the
        // stretch. Only the middle block is turned.
        out.add(Primitive::Box, box * engine::translation({0, y, 0}) *
                                    engine::rotationDegrees({0, i % 2 == 0 ? 0.0f : 12.0f, 0}) *
                                    engine::scaling({width, blockHeight * 0.94f, width}), c);
        // The ledge is centred on the block's top face, in the gap left by the 0.94 factor, and
        // stays square to the box.
        out.add(Primitive::Box, box * partMatrix({0, y + blockHeight * 0.47f, 0}, {width * 1.04f, 0.02f, width * 1.04f}),
                shade(colour, 0.55f));
    }
}

void buildTower(const engine::ModelInput& in, engine::BuiltModel& out) {
    const glm::mat4 box = engine::fillBox(in.placement, engine::Pivot::Feet);
    // In the unit box.
    out.add(Primitive::Box, box * partMatrix({0, -0.46f, 0}, {1.0f, 0.08f, 1.0f}), shade(in.colour, 0.6f));
    addBlocks(out, box, in.colour);
    out.add(Primitive::Pyramid, box * partMatrix({0, 0.34f, 0}, {0.84f, 0.22f, 0.84f}), {0.84f, 0.26f, 0.20f, 1});
    out.add(Primitive::Box, box * partMatrix({0, 0.47f, 0}, {0.03f, 0.12f, 0.03f}), {0.35f, 0.25f, 0.18f, 1});
    // The flag runs from x 0.01 to 0.17, so its inner edge sits inside the pole.
    out.add(Primitive::Box, box * partMatrix({0.09f, 0.50f, 0}, {0.16f, 0.06f, 0.015f}), {1.0f, 0.85f, 0.20f, 1});
    out.bounds = box;
    // The longer half side wins, so the shadow suits a footprint that is not square.
    const float r = std::max(engine::reach(box, {0, -0.5f, 0}, {0.5f, -0.5f, 0}),
                             engine::reach(box, {0, -0.5f, 0}, {0, -0.5f, 0.5f}));
    out.shadow = engine::ShadowBlob{engine::transformPoint(box, {0, -0.5f, 0}), 0.95f * r};
}

}  // namespace

void registerTowerModel(engine::ModelRegistry& registry) { registry.add(std::string(kTowerModel), buildTower); }

}  // namespace game
