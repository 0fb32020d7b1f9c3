// The how-to's pictures show the stage as it is: each picture's model
// holds every mesh of the templates it names, in the templates' own colours
// (the rest area light blue, the goal's arch blue), and a picture naming a
// template that does not exist says so and draws nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/render.h"
#include "engine/render/scene_looks.h"
#include "engine/ui/ui_model.h"
#include "game/home/stage_piece_picture.h"
#include "tests/support/game_world_fixture.h"

namespace {

std::vector<engine::Colour> meshColours(const engine::SceneObject& object) {
    std::vector<engine::Colour> colours;
    for (const engine::Mesh* mesh : object.getComponents<engine::Mesh>()) colours.push_back(mesh->colour);
    for (const engine::SceneObject* child : object.children())
        for (const engine::Colour& colour : meshColours(*child)) colours.push_back(colour);
    return colours;
}

engine::BuiltModel pictureModel(engine::World& world, const std::string& picture) {
    engine::BuiltModel built;
    const engine::UiModel* view = world.findIncludingHidden(picture)->getComponent<engine::UiModel>();
    const engine::ModelDefinition* model = engine::sceneLooks(world).models().find(view->model);
    if (model) model->build(engine::ModelInput{}, built);
    return built;
}

TEST(StagePiecePicture, EachHowToPictureHoldsEveryMeshOfItsTemplateInItsColour) {
    const struct {
        const char* picture;
        const char* piece;
    } cases[] = {{"RestPicture", "RestArea"}, {"TowerPicture", "Tower"}, {"GoalPicture", "Goal"}};
    testing_support::GameWorldFixture fixture;
    engine::World& world = fixture.start("Home");
    for (const auto& c : cases) {
        const engine::BuiltModel built = pictureModel(world, c.picture);
        ASSERT_FALSE(built.parts.empty()) << c.picture;
        engine::SceneObject& piece = world.place(c.piece, {0, 0, 0}, engine::kIdentityRotation);
        for (const engine::Colour& colour : meshColours(piece)) {
            bool found = false;
            for (const engine::ModelPart& part : built.parts) found = found || part.colour == colour;
            EXPECT_TRUE(found) << c.picture << " lacks a part coloured " << colour.r << " " << colour.g << " " << colour.b;
        }
        world.destroy(piece);
    }
}

TEST(StagePiecePicture, AMissingTemplateIsReportedAndDrawsNothing) {
    testing_support::GameWorldFixture fixture;
    engine::World& world = fixture.start("Home");
    engine::SceneObject& object = world.createObject("BadPicture");
    object.setShown(false);
    auto& view = object.addComponent<engine::UiModel>();
    object.addComponent<game::StagePiecePicture>().pieces = {"NoSuchPiece"};
    object.setShown(true);
    EXPECT_TRUE(view.model.empty());
    bool reported = false;
    for (const std::string& line : world.log().lines())
        reported = reported || (line.find("StagePiecePicture") != std::string::npos && line.find("NoSuchPiece") != std::string::npos);
    EXPECT_TRUE(reported);
}

}  // namespace
