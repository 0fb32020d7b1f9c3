// UI parts and meshes as content places them: a shape, an alignment or a
// mesh's role is one of its named choices, and a name that is not one
// stops loading with the place.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/render/render.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "tests/support/test_components.h"

namespace {

using testing_support::TempDir;
using testing_support::TestWorld;

// Writes small scenes into a temporary content directory and loads them, to check how the names in
// a UI part's JSON become its settings. writeScene() must run before the world loads "Ui", as that
// is the file the loader reads. One test reads the settings back from the loaded parts. The other
// expects loading to stop with a ContentError that carries the place and the problem.
void writeScene(const TempDir& content, const std::string& text) {
    std::filesystem::create_directories(content.path() / "scenes");
    std::ofstream(content.path() / "scenes/Ui.json") << text;
}

TEST(UiContent, NamedChoicesReachTheParts) {
    TempDir content;
    writeScene(content, R"({"objects": [{"name": "Canvas", "components": [{"class": "UiCanvas"}], "children": [
        {"name": "Ring", "components": [{"class": "UiImage", "shape": "ring", "colour": [0.9, 0.9, 0.9, 1]}]},
        {"name": "Label", "components": [{"class": "UiText", "text": "すべての塔を\n壊そう", "font": "Arial.ttf",
          "fontSize": 140, "align": "right", "verticalAlign": "top"}]}]},
        {"name": "Block", "components": [{"class": "Mesh", "shape": "cone", "role": "piece"}]}]})");
    TestWorld world(content.path());
    world->loadScene("Ui");
    EXPECT_EQ(world->find("Ring")->getComponent<engine::UiImage>()->shape, engine::UiShape::Ring);
    const auto& label = *world->find("Label")->getComponent<engine::UiText>();
    EXPECT_EQ(label.text, "すべての塔を\n壊そう");
    EXPECT_TRUE(label.usesBuiltInFont());
    EXPECT_EQ(label.fontSize, 140);
    EXPECT_EQ(label.align, engine::TextAlign::Right);
    EXPECT_EQ(label.verticalAlign, engine::TextVerticalAlign::Top);
    const auto& block = *world->find("Block")->getComponent<engine::Mesh>();
    EXPECT_EQ(block.shape, engine::MeshShape::Cone);
    EXPECT_EQ(block.role, engine::MeshRole::Piece);
}

TEST(UiContent, AnUnknownChoiceStopsLoadingWithItsPlace) {
    struct Case {
        const char* component;
        const char* place;
        engine::ContentErrorKind kind;
    };
    const Case cases[] = {
        {R"({"class": "UiImage", "shape": "rign"})", "/objects/0/components/0/shape",
         engine::ContentErrorKind::BadValue},
        {R"({"class": "UiText", "align": "center"})", "/objects/0/components/0/align",
         engine::ContentErrorKind::BadValue},
        {R"({"class": "UiText", "verticalAlign": 2})", "/objects/0/components/0/verticalAlign",
         engine::ContentErrorKind::WrongType},
        {R"({"class": "Mesh", "shape": "cube"})", "/objects/0/components/0/shape",
         engine::ContentErrorKind::BadValue},
        {R"({"class": "Mesh", "role": "crate"})", "/objects/0/components/0/role",
         engine::ContentErrorKind::BadValue},
    };
    for (const Case& c : cases) {
        TempDir content;
        writeScene(content, std::string(R"({"objects": [{"name": "A", "components": [)") + c.component + "]}]}");
        TestWorld world(content.path());
        try {
            world->loadScene("Ui");
            ADD_FAILURE() << c.component << ": loaded without an error";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.place(), c.place) << e.what();
            EXPECT_EQ(e.kind(), c.kind) << e.what();
        }
    }
}

}  // namespace
