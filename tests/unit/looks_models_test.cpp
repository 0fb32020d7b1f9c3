// The game's models as the renderer's registry holds them, built headless:
// every model a content mesh names is registered, every clip of the wolf's
// animator poses the wolf, the nine coats dress it, the prey have coats
// and a caught pose of their own, and each model stands
// (or floats) where its mesh's box says.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <tuple>

#include "engine/animation/internal/controller_library.h"
#include "engine/content/object_def.h"
#include "engine/render/render.h"
#include "engine/render/scene_looks.h"
#include "game/looks/decorations.h"
#include "game/looks/register_looks.h"
#include "game/looks/wolf_coats.h"
#include "game/looks/wolf_design.h"
#include "game/looks/wolf_pose.h"
#include "game/looks/wolf_rig.h"
#include "tests/support/game_world_fixture.h"

namespace {

namespace fs = std::filesystem;

void collectModels(const engine::ObjectDef& object, std::set<std::string>& models) {
    for (const engine::ComponentDef& component : object.components) {
        if (component.cls->name != "Mesh") continue;
        for (const engine::FieldDef& field : component.fields)
            if (field.field->name == "model") models.insert(std::get<std::string>(field.value));
    }
    for (const engine::ObjectDef& child : object.children) collectModels(child, models);
}

// Every model the shipped scenes, templates and stages name.
std::set<std::string> modelsNamedByContent(engine::World& world) {
    std::set<std::string> models;
    auto collectFolder = [&](const char* folder, bool scenes) {
        for (const auto& entry : fs::directory_iterator(fs::path(PAWDO_CONTENT_DIR) / folder)) {
            if (entry.path().extension() != ".json") continue;
            const std::string name = entry.path().stem().string();
            const engine::ContentFile& file = scenes ? world.content().scene(name) : world.content().templateFile(name);
            for (const engine::ObjectDef& root : file.roots) collectModels(root, models);
        }
    };
    collectFolder("scenes", true);
    collectFolder("templates", false);
    collectFolder("stages", false);
    return models;
}

TEST(Looks, EveryModelContentNamesIsRegistered) {
    testing_support::GameWorldFixture app;
    engine::World& world = app.start("Home");
    const std::set<std::string> named = modelsNamedByContent(world);
    EXPECT_TRUE(named.count(std::string(game::kWolfModel)));
    for (const std::string& model : named) EXPECT_NE(engine::sceneLooks(world).models().find(model), nullptr) << model;
    for (std::string_view model : {game::kWolfModel, game::kCoinModel, game::kFireModel, game::kTowerModel})
        EXPECT_NE(engine::sceneLooks(world).models().find(model), nullptr) << model;
}

engine::BuiltModel build(const engine::ModelDefinition& model, const engine::ModelInput& input) {
    engine::BuiltModel out;
    model.build(input, out);
    return out;
}

bool samePose(const engine::ModelPose& a, const engine::ModelPose& b) { return a.channels == b.channels; }

// A clip without a pose of its own would leave the wolf standing at rest
// (a misspelt clip name in the table does exactly that).
TEST(Looks, EveryClipOfTheWolfsAnimatorHasItsOwnPose) {
    testing_support::GameWorldFixture app;
    engine::World& world = app.start("Home");
    const engine::ModelDefinition* wolf = engine::sceneLooks(world).models().find(game::kWolfModel);
    ASSERT_NE(wolf, nullptr);
    engine::ControllerLibrary controllers(PAWDO_CONTENT_DIR);
    const engine::Controller& controller = controllers.get("Wolf");
    const engine::ModelPose rest = wolf->poseFor("", 0.4f);
    EXPECT_TRUE(samePose(wolf->poseFor("no such clip", 0.4f), rest));
    std::size_t clips = 0;
    for (const engine::StateDef& state : controller.layers.at(0).states) {
        if (state.clip == controller.layers.at(0).states.front().clip) {
            EXPECT_TRUE(samePose(wolf->poseFor(state.clip, 0.4f), rest)) << state.clip << " is the resting clip";
            continue;
        }
        ++clips;
        EXPECT_FALSE(samePose(wolf->poseFor(state.clip, 0.4f), rest)) << state.clip;
    }
    EXPECT_GT(clips, 0u);
    // Times outside the clip are held at its ends.
    EXPECT_TRUE(samePose(wolf->poseFor("C_Jump_Run", 1.7f), wolf->poseFor("C_Jump_Run", 1.0f)));
}

TEST(Looks, EachWolfWearsItsOwnCoatAndAnUnknownLookWearsTheFirst) {
    testing_support::GameWorldFixture app;
    engine::World& world = app.start("Home");
    const engine::ModelDefinition& wolf = *engine::sceneLooks(world).models().find(game::kWolfModel);
    const struct {
        std::int32_t look;
        int coat;
    } cases[] = {{0, 0}, {1, 1}, {4, 4}, {8, 8}, {9, 0}, {-1, 0}, {200, 0}};
    for (const auto& c : cases) {
        engine::ModelInput input;
        input.look = c.look;
        const engine::BuiltModel built = build(wolf, input);
        ASSERT_FALSE(built.parts.empty());
        // The torso comes first and is all fur.
        EXPECT_EQ(built.parts.front().colour, game::wolfCoat(c.coat).fur) << "look " << c.look;
    }
    std::set<std::tuple<float, float, float>> furs;
    for (int coat = 0; coat < game::wolfCoatCount(); ++coat) {
        const engine::Colour& fur = game::wolfCoat(coat).fur;
        furs.insert({fur.r, fur.g, fur.b});
    }
    EXPECT_EQ(game::wolfCoatCount(), 9) << "one coat per wolf";
    EXPECT_EQ(furs.size(), static_cast<std::size_t>(game::wolfCoatCount())) << "two wolves share a fur colour";
}

// Prey wear coats no player's wolf wears, and every clip of the prey's
// animator poses them: the gallop, and the caught pose once touched.
TEST(Looks, PreyWearTheirOwnCoatsAndHaveACaughtPose) {
    testing_support::GameWorldFixture app;
    engine::World& world = app.start("Home");
    const engine::ModelDefinition* prey = engine::sceneLooks(world).models().find(game::kPreyModel);
    ASSERT_NE(prey, nullptr);
    std::set<std::tuple<float, float, float>> wolfFurs;
    for (int coat = 0; coat < game::wolfCoatCount(); ++coat) {
        const engine::Colour& fur = game::wolfCoat(coat).fur;
        wolfFurs.insert({fur.r, fur.g, fur.b});
    }
    for (std::int32_t look = 0; look < game::preyCoatCount(); ++look) {
        engine::ModelInput input;
        input.look = look;
        const engine::Colour fur = build(*prey, input).parts.front().colour;
        EXPECT_EQ(wolfFurs.count({fur.r, fur.g, fur.b}), 0u) << "prey look " << look;
    }
    engine::ControllerLibrary controllers(PAWDO_CONTENT_DIR);
    const engine::ModelPose rest = prey->poseFor("", 0.4f);
    for (const engine::StateDef& state : controllers.get("Prey").layers.at(0).states)
        EXPECT_FALSE(samePose(prey->poseFor(state.clip, 0.4f), rest)) << state.clip;
    EXPECT_FALSE(samePose(prey->poseFor(std::string(game::kPreyCaughtClip), 0.4f), prey->poseFor("C_Run", 0.4f)));
}

// Every wolf's build stands on its paws at rest, whatever its leg length
// and girth: no paw floats above the floor or sinks into it.
TEST(Looks, EveryWolfStandsOnAllFourPaws) {
    const engine::ModelPlacement placement;
    const float height = engine::fitScale(placement, game::kWolfExtent, game::kWolfFit) * game::kWolfExtent.y;
    for (int look = 0; look < game::wolfDesignCount(); ++look) {
        const game::WolfRig rig = game::wolfRig(placement, {}, game::wolfDesign(look).build);
        for (std::size_t i = 0; i < 4; ++i) {
            const game::WolfLeg& leg = rig.legs[i];
            const engine::Vec3 paw = engine::transformPoint(leg.lower, {0, -leg.lowerLength, 0});
            // The paw's middle is about its own thickness (0.03) above the floor.
            EXPECT_NEAR(paw.y / height, 0.03f / game::kWolfExtent.y, 0.012f) << "wolf " << look << " leg " << i;
        }
    }
}

// The sit of a failed stage is a pose of its own, seated: the hips low and
// the head above them, held once it has settled.
TEST(Looks, TheWolfSitsDownForAFailedStage) {
    testing_support::GameWorldFixture app;
    engine::World& world = app.start("Home");
    const engine::ModelDefinition& wolf = *engine::sceneLooks(world).models().find(game::kWolfModel);
    const std::string sit(game::kWolfSitClip);
    EXPECT_FALSE(samePose(wolf.poseFor(sit, 0.5f), wolf.poseFor("", 0.5f)));
    const game::WolfPose seated = game::unpackWolfPose(wolf.poseFor(sit, 0.5f));
    const game::WolfRig rig = game::wolfRig({}, seated, game::wolfDesign(0).build);
    const game::WolfRig standing = game::wolfRig({}, {}, game::wolfDesign(0).build);
    auto hips = [](const game::WolfRig& r) { return engine::transformPoint(r.legs[2].upper, {0, 0, 0}).y; };
    EXPECT_LT(hips(rig), hips(standing) - 0.05f);
    EXPECT_GT(engine::transformPoint(rig.head, {0, 0, 0}).y, engine::transformPoint(standing.head, {0, 0, 0}).y);
    EXPECT_FALSE(samePose(wolf.poseFor(sit, 0.5f), wolf.poseFor(sit, 0.9f))) << "it breathes";
    EXPECT_NEAR(game::unpackWolfPose(wolf.poseFor(sit, 0.9f)).pitch, seated.pitch, 1e-3f);
}

engine::Vec3 middleOf(const engine::BuiltModel& built) { return engine::transformPoint(built.bounds, {0, 0, 0}); }

// The wolf of stages and hunts wears its design's decorations and the bare
// wolf of the wolf screen none (the screen places them as objects); each
// decoration model draws something, fitted to the wolf below it.
TEST(Looks, WolvesFourToEightWearTheirDecorationsOnTheDressedWolf) {
    testing_support::GameWorldFixture app;
    engine::World& world = app.start("Home");
    const engine::ModelDefinition& bare = *engine::sceneLooks(world).models().find(game::kWolfModel);
    const engine::ModelDefinition& dressed = *engine::sceneLooks(world).models().find(game::kDressedWolfModel);
    for (std::int32_t look = 0; look < game::wolfDesignCount(); ++look) {
        engine::ModelInput input;
        input.look = look;
        const std::size_t extra = build(dressed, input).parts.size() - build(bare, input).parts.size();
        EXPECT_EQ(extra > 0, look >= 4) << "wolf " << look;
    }
    for (std::string_view name : {game::decorations::Armour, game::decorations::Rock, game::decorations::Ring,
                                  game::decorations::WhiteBall, game::decorations::MagicCircle, game::decorations::Fireball}) {
        const engine::ModelDefinition* model = engine::sceneLooks(world).models().find(name);
        ASSERT_NE(model, nullptr) << name;
        EXPECT_TRUE(model->isPosed()) << name << " follows the wolf's animator";
        const engine::BuiltModel built = build(*model, {});
        EXPECT_FALSE(built.parts.empty()) << name;
        // Within a wolf's reach of the wolf standing in the same box.
        EXPECT_LT(glm::distance(middleOf(built), {0, 0.5f, 0}), 0.8f) << name;
    }
}

// Decorations move with the wolf: the armour swings with the right foreleg
// in the gallop, the balls and fireballs orbit as time passes, and the
// magic circle stays on the floor while the wolf is in the air.
TEST(Looks, DecorationsFollowTheWolfsLegAndOrbitInTime) {
    testing_support::GameWorldFixture app;
    engine::World& world = app.start("Home");
    auto at = [&](std::string_view name, std::string_view clip, float t, double seconds, std::int32_t look = 0) {
        const engine::ModelDefinition& model = *engine::sceneLooks(world).models().find(name);
        engine::ModelInput input;
        input.look = look;
        input.seconds = seconds;
        input.pose = model.poseFor(clip, t);
        return middleOf(build(model, input));
    };
    const engine::Vec3 reaching = at(game::decorations::Armour, "C_Run", 0.25f, 0);
    const engine::Vec3 pushing = at(game::decorations::Armour, "C_Run", 0.75f, 0);
    EXPECT_GT(std::abs(reaching.z - pushing.z), 0.08f) << "the armour swings with the leg";
    for (std::string_view orbiting : {game::decorations::WhiteBall, game::decorations::Fireball}) {
        EXPECT_GT(glm::distance(at(orbiting, "", 0.5f, 0.0), at(orbiting, "", 0.5f, 0.8)), 0.05f) << orbiting;
        EXPECT_GT(glm::distance(at(orbiting, "", 0.5f, 0.0), at(orbiting, "", 0.5f, 0.0, 1)), 0.05f)
            << orbiting << ": two of a kind keep apart";
    }
    // A ring turns in place: the beads riding it move round.
    auto bead = [&](double seconds) {
        engine::ModelInput input;
        input.seconds = seconds;
        return engine::transformPoint(build(*engine::sceneLooks(world).models().find(game::decorations::Ring), input).parts.at(1).partToWorld, {0, 0, 0});
    };
    EXPECT_GT(glm::distance(bead(0), bead(0.5)), 0.1f);
    EXPECT_GT(glm::distance(at(game::decorations::Ring, "", 0.5f, 0), at(game::decorations::Ring, "", 0.5f, 0, 1)), 0.05f);
    const float standing = at(game::decorations::MagicCircle, "", 0.5f, 0).y;
    EXPECT_NEAR(at(game::decorations::MagicCircle, "C_Jump_Run", 0.45f, 0).y, standing, 1e-4f);
    EXPECT_LT(standing, 0.05f);
}

// Standing models put their feet on the box's `center`, a coin floats
// centred on it; every model casts its shadow from its feet.
TEST(Looks, ModelsStandOrFloatWhereTheirMeshsBoxSays) {
    testing_support::GameWorldFixture app;
    engine::World& world = app.start("Home");
    const struct {
        std::string_view model;
        engine::Vec3 anchor;  // in the unit box of its bounds
        bool shadow;
    } cases[] = {
        {game::kWolfModel, {0, -0.5f, 0}, true},
        {game::kTowerModel, {0, -0.5f, 0}, true},
        {game::kFireModel, {0, -0.5f, 0}, false},
        {game::kCoinModel, {0, 0, 0}, true},
    };
    engine::ModelInput input;
    input.placement.objectToWorld = engine::translation({10, 2, -4});
    input.placement.center = {0, 0.8f, 0};
    input.placement.size = {0.7f, 0.7f, 0.7f};
    const engine::Vec3 centre(10, 2.8f, -4);
    for (const auto& c : cases) {
        const engine::BuiltModel built = build(*engine::sceneLooks(world).models().find(c.model), input);
        EXPECT_FALSE(built.parts.empty()) << c.model;
        const engine::Vec3 anchor = engine::transformPoint(built.bounds, c.anchor);
        EXPECT_NEAR(glm::distance(anchor, centre), 0.0f, 1e-4f) << c.model;
        ASSERT_EQ(built.shadow.has_value(), c.shadow) << c.model;
        if (!c.shadow) continue;
        const engine::Vec3 feet = engine::transformPoint(built.bounds, {0, -0.5f, 0});
        EXPECT_NEAR(glm::distance(built.shadow->foot, feet), 0.0f, 1e-4f) << c.model;
    }
}

}  // namespace
