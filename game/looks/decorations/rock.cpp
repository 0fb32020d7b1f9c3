// Wolf 5's rock: a boulder with moss on top and two stones beside it,
// strapped to the wolf's back; it rides with the body's every move.
#include "game/looks/colour_shade.h"
#include "game/looks/decorations/decoration_drawing.h"

namespace game {

namespace {

using engine::Colour;
using engine::Primitive;
using engine::Vec3;
using engine::partMatrix;
using engine::rotationDegrees;
using engine::translation;

constexpr Colour kStone{0.55f, 0.52f, 0.48f, 1};
constexpr Colour kStoneDark{0.40f, 0.38f, 0.36f, 1};
constexpr Colour kMoss{0.36f, 0.58f, 0.26f, 1};
constexpr Colour kStrap{0.42f, 0.27f, 0.14f, 1};

// A rough stone: a rounded lump with smaller lumps of other tints grown
// into it, so it reads as rock rather than a ball.
void stone(engine::BuiltModel& out, const glm::mat4& frame, Vec3 centre, Vec3 size, const Colour& colour) {
    out.add(Primitive::Ellipsoid, frame * partMatrix(centre, size), colour);
    const Vec3 lumps[] = {{0.28f, 0.18f, 0.22f}, {-0.3f, 0.1f, -0.2f}, {0.05f, 0.25f, -0.3f}};
    float tint = 0.88f;
    for (const Vec3& lump : lumps) {
        out.add(Primitive::Ellipsoid, frame * partMatrix(centre + lump * size, size * 0.62f), shade(colour, tint));
        tint += 0.1f;
    }
}

}  // namespace

void drawRock(engine::BuiltModel& out, const DecorationInput& in) {
    const glm::mat4& body = in.rig.body;
    stone(out, body, {0, 0.2f, -0.05f}, {0.26f, 0.19f, 0.28f}, kStone);
    stone(out, body, {0.1f, 0.15f, 0.09f}, {0.11f, 0.09f, 0.11f}, kStoneDark);
    stone(out, body, {-0.1f, 0.14f, -0.19f}, {0.1f, 0.08f, 0.1f}, kStoneDark);
    out.add(Primitive::Ellipsoid, body * partMatrix({0.01f, 0.285f, -0.07f}, {0.15f, 0.05f, 0.17f}), kMoss);
    // The strap round the body, a band about its length.
    const WolfBuild& b = in.build;
    out.add(Primitive::Tube, body * translation({0, 0.005f, -0.03f}) * rotationDegrees({90, 0, 0}) *
                                 engine::scaling({0.30f * b.bulk, 0.05f, 0.29f * b.bulk}),
            kStrap);
}

}  // namespace game
