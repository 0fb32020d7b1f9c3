// The decorations as models of their own, for the wolf screen's decoration
// objects (decorations.h): each fits itself to the wolf it is made for, as
// that wolf's model fits the same box, and is posed by the animator above
// it, so it moves with the displayed wolf.
#include <string>

#include "game/looks/decorations.h"
#include "game/looks/decorations/decoration_drawing.h"
#include "game/looks/register_looks.h"
#include "game/looks/wolf_pose.h"

namespace game {

namespace {

struct DecorationModel {
    std::string_view name;
    Decoration kind;
    std::int32_t wolf;            // whose build it fits
    std::int32_t secondLookWolf;  // whose build look 1 fits (the second magic circle is wolf 8's)
};

constexpr DecorationModel kModels[] = {
    {decorations::Armour, Decoration::Armour, 4, 4},
    {decorations::Rock, Decoration::Rock, 5, 5},
    {decorations::Ring, Decoration::Ring, 6, 6},
    {decorations::WhiteBall, Decoration::WhiteBall, 7, 7},
    {decorations::MagicCircle, Decoration::MagicCircle, 7, 8},
    {decorations::Fireball, Decoration::Fireball, 8, 8},
};

void buildDecorationModel(const DecorationModel& model, const engine::ModelInput& in, engine::BuiltModel& out) {
    const std::int32_t wolf = in.look == 1 ? model.secondLookWolf : model.wolf;
    const WolfBuild& build = wolfDesign(wolf).build;
    const WolfRig rig = wolfRig(in.placement, unpackWolfPose(in.pose), build);
    drawDecoration(model.kind, out, {rig, build, in.seconds, in.look});
    out.bounds = engine::boundsAround(out.parts);
}

}  // namespace

glm::mat4 orbitFrame(const WolfRig& rig, float turns, float radius, float height) {
    const float a = 6.2831853f * turns;
    return rig.centre * engine::translation({radius * std::sin(a), height, radius * std::cos(a)});
}

void drawDecoration(Decoration kind, engine::BuiltModel& out, const DecorationInput& in) {
    switch (kind) {
        case Decoration::Armour: drawArmour(out, in); return;
        case Decoration::Rock: drawRock(out, in); return;
        case Decoration::Ring: drawRing(out, in); return;
        case Decoration::WhiteBall: drawWhiteBall(out, in); return;
        case Decoration::MagicCircle: drawMagicCircle(out, in); return;
        case Decoration::Fireball: drawFireball(out, in); return;
        case Decoration::None: return;
    }
}

void registerDecorationModels(engine::ModelRegistry& registry) {
    for (const DecorationModel& model : kModels) {
        engine::ModelRegistry::Entry entry = registry.add(
            std::string(model.name), [&model](const engine::ModelInput& in, engine::BuiltModel& out) {
                buildDecorationModel(model, in, out);
            });
        addWolfPoses(entry);
    }
}

}  // namespace game
