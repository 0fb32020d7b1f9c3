// Scene labels: a scene's texts take the words of the device language's
// table as the scene loads (font and size where the table gives them), and
// the content check finds every table that disagrees with the scenes or
// with the other tables, naming the file and the label.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/content/component_registry.h"
#include "engine/content/content.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "tests/support/temp_dir.h"

namespace {

using testing_support::TempDir;

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

const engine::ComponentRegistry& uiRegistry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        engine::registerUiParts(r);
        return r;
    }();
    return registry;
}

// A panel with a title and two buttons whose labels share a name.
constexpr const char* kPanel = R"({"objects": [{"name": "Panel", "children": [
    {"name": "Title", "components": [{"class": "UiText", "text": "MENU", "fontSize": 60}]},
    {"name": "Ok", "children": [{"name": "Label", "components": [{"class": "UiText", "text": "OK"}]}]},
    {"name": "Back", "children": [{"name": "Label", "components": [{"class": "UiText", "text": "BACK"}]}]}]}]})";

constexpr const char* kJapanese = R"({"font": "Arial.ttf", "scenes": {"Menu": {
    "Title": {"text": "メニュー", "size": 50}, "Ok/Label": {"text": "はい"}, "Back/Label": {"text": "もどる"}}}})";
constexpr const char* kEnglish = R"({"scenes": {"Menu": {
    "Title": {"text": "Menu"}, "Ok/Label": {"text": "OK"}, "Back/Label": {"text": "Back"}}}})";

TEST(SceneLabels, ASceneLoadsWithTheWordsFontAndSizeOfTheDeviceLanguage) {
    TempDir content, data;
    writeFile(content.path() / "scenes/Menu.json", kPanel);
    writeFile(content.path() / "text/ja.json", kJapanese);
    writeFile(content.path() / "text/en.json", kEnglish);
    struct Case {
        engine::Language language;
        std::string title, ok, back, font;
        std::int32_t titleSize;
    };
    for (const Case& c : {Case{engine::Language::Japanese, "メニュー", "はい", "もどる", "Arial.ttf", 50},
                          Case{engine::Language::English, "Menu", "OK", "Back", std::string(engine::kDefaultFont), 60}}) {
        engine::World world({content.path(), data.path(), &uiRegistry(), 1});
        engine::installSceneLabels(world);
        world.device().language = c.language;
        world.loadScene("Menu");
        const engine::SceneObject* panel = world.find("Panel");
        ASSERT_NE(panel, nullptr);
        auto* title = panel->findChild("Title")->getComponent<engine::UiText>();
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(title->font, c.font);
        EXPECT_EQ(title->fontSize, c.titleSize);
        EXPECT_EQ(panel->findChild("Ok/Label")->getComponent<engine::UiText>()->text, c.ok);
        EXPECT_EQ(panel->findChild("Back/Label")->getComponent<engine::UiText>()->text, c.back);
    }
}

TEST(SceneLabels, TheContentCheckNamesEveryLabelThatDisagrees) {
    struct Case {
        const char* what;
        std::string japanese, english;
        std::string problem;  // a part of the one message
    };
    const Case cases[] = {
        {"tables that agree", kJapanese, kEnglish, ""},
        {"a label only one table has",
         R"({"scenes": {"Menu": {"Title": {"text": "メニュー"}, "Ok/Label": {"text": "はい"}}}})", kEnglish,
         "ja.json: no label for \"Menu: Back/Label\" (en.json has one)"},
        {"a scene that is not there", R"({"scenes": {"Menus": {"Title": {"text": "メニュー"}}}})",
         R"({"scenes": {"Menus": {"Title": {"text": "Menu"}}}})", "/scenes/Menus: no scene named \"Menus\""},
        {"an object with no text", R"({"scenes": {"Menu": {"Panel": {"text": "メニュー"}}}})",
         R"({"scenes": {"Menu": {"Panel": {"text": "Menu"}}}})", "no UI text named \"Panel\" in scene \"Menu\""},
        {"a path that does not end at a text", R"({"scenes": {"Menu": {"Title/Label": {"text": "x"}}}})",
         R"({"scenes": {"Menu": {"Title/Label": {"text": "x"}}}})", "no UI text named \"Title/Label\""},
        {"a size that is not a number", R"({"scenes": {"Menu": {"Title": {"text": "メニュー", "size": "big"}}}})",
         kEnglish, "ja.json: /scenes/Menu/Title/size: needs"},
        {"a key no label has", R"({"scenes": {"Menu": {"Title": {"text": "メニュー", "colour": 1}}}})", kEnglish,
         "ja.json: /scenes/Menu/Title"},
    };
    for (const Case& c : cases) {
        TempDir content;
        writeFile(content.path() / "scenes/Menu.json", kPanel);
        writeFile(content.path() / "text/ja.json", c.japanese);
        writeFile(content.path() / "text/en.json", c.english);
        engine::ContentLibrary library(content.path(), uiRegistry());
        const std::vector<std::string> problems = library.validateAll();
        if (c.problem.empty()) {
            EXPECT_EQ(problems, std::vector<std::string>{}) << c.what;
            continue;
        }
        ASSERT_FALSE(problems.empty()) << c.what;
        bool named = false;
        for (const std::string& p : problems) named = named || p.find(c.problem) != std::string::npos;
        EXPECT_TRUE(named) << c.what << ": " << problems.front();
    }
}

}  // namespace
