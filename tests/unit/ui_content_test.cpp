// UI parts as content places them: a shape or alignment is one of its
// named choices, and a name that is not one stops loading with the place.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/content/content_error.h"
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
    // In a raw string the \n stays as two characters, and the JSON parser turns it into the line
    // break. The ordinary literal compared with label.text below already holds a real one.
    writeScene(content, R"({"objects": [{"name": "Canvas", "components": [{"class": "UiCanvas"}], "children": [
        {"name": "Ring", "components": [{"class": "UiImage", "shape": "ring", "colour": [0.9, 0.9, 0.9, 1]}]},
        {"name": "Label", "components": [{"class": "UiText", "text": "すべての塔を\n壊そう", "font": "Arial.ttf",
          "fontSize": 140, "align": "right", "verticalAlign": "top"}]}]}]})");
    TestWorld world(content.path());
    world->loadScene("Ui");
    EXPECT_EQ(world->find("Ring")->getComponent<engine::UiImage>()->shape, engine::UiShape::Ring);
    const auto& label = *world->find("Label")->getComponent<engine::UiText>();
    EXPECT_EQ(label.text, "すべての塔を\n壊そう");
    // The font name "Arial.ttf" selects the built-in font, so the temporary content needs no font
    // file.
    EXPECT_TRUE(label.usesBuiltInFont());
    EXPECT_EQ(label.fontSize, 140);
    EXPECT_EQ(label.align, engine::TextAlign::Right);
    EXPECT_EQ(label.verticalAlign, engine::TextVerticalAlign::Top);
}

TEST(UiContent, AnUnknownChoiceStopsLoadingWithItsPlace) {
    struct Case {
        const char* component;
        // A path through the JSON from its root, with list positions counted from 0:
        // "/objects/0/components/0/shape" is the shape of the first object's first component.
        const char* place;
        const char* problem;
    };
    // Two values are texts outside the allowed choices; the third is a number, which is refused
    // for its type before any choice is compared.
    const Case cases[] = {
        {R"({"class": "UiImage", "shape": "rign"})", "/objects/0/components/0/shape",
         "unknown shape \"rign\" (one of rect, panel, ring, circle)"},
        {R"({"class": "UiText", "align": "center"})", "/objects/0/components/0/align",
         "unknown alignment \"center\" (one of left, centre, right)"},
        {R"({"class": "UiText", "verticalAlign": 2})", "/objects/0/components/0/verticalAlign",
         "needs a text, got an integer"},
    };
    for (const Case& c : cases) {
        TempDir content;
        // Puts the case's component alone in the only object, which is why each place starts with
        // /objects/0/components/0.
        writeScene(content, std::string(R"({"objects": [{"name": "A", "components": [)") + c.component + "]}]}");
        TestWorld world(content.path());
        try {
            world->loadScene("Ui");
            // Reached only if nothing was thrown. It records the failure without leaving the loop,
            // so the remaining cases still run.
            ADD_FAILURE() << c.component << ": loaded without an error";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.place(), c.place) << e.what();
            EXPECT_EQ(e.problem(), c.problem) << e.what();
        }
    }
}

}  // namespace
