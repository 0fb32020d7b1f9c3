// The content loader: field values of every kind reach the component, and
// each kind of broken content stops loading with one message that names
// the file, the JSON path and the problem.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "game/game_world.h"
#include "tests/support/test_components.h"

namespace {

using testing_support::Linker;
using testing_support::TempDir;
using testing_support::TestWorld;

void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

class Kinds : public engine::Component {
public:
    std::int32_t i = 0;
    float f = 0;
    bool b = false;
    std::string t;
    engine::Vec2 v2{0, 0};
    engine::Vec3 v3{0, 0, 0};
    engine::Colour c;
    std::vector<std::int32_t> ints;
    std::vector<float> floats;
    std::vector<std::string> texts;
    std::vector<engine::Vec3> points;
};

const engine::ComponentRegistry& kindsRegistry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        r.add<Kinds>("Kinds")
            .field("i", &Kinds::i).field("f", &Kinds::f).field("b", &Kinds::b).field("t", &Kinds::t)
            .field("v2", &Kinds::v2).field("v3", &Kinds::v3).field("c", &Kinds::c).field("ints", &Kinds::ints)
            .field("floats", &Kinds::floats).field("texts", &Kinds::texts).field("points", &Kinds::points);
        r.add<Linker>("Linker").field("target", &Linker::target).field("calls", &Linker::calls)
            .operation("Poke", &Linker::Poke).operation("PokeBy", &Linker::PokeBy);
        return r;
    }();
    return registry;
}

TEST(ContentLoader, EveryFieldKindReachesTheComponent) {
    TempDir content;
    writeFile(content.path() / "scenes/All.json", R"({"objects": [{"name": "A", "tag": "T", "shown": true,
        "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
        "components": [{"class": "Kinds", "i": -7, "f": 0.5, "b": true, "t": "日本語", "v2": [1, 2],
          "v3": [1, 2, 3], "c": [0.9, 0.9, 0.9], "ints": [1, 2], "floats": [0.5, 1], "texts": ["a", "b"],
          "points": [[1, 2, 3]]}]}]})");
    TempDir data;
    engine::World w({content.path(), data.path(), &kindsRegistry(), 1});
    w.loadScene("All");
    engine::SceneObject* a = w.find("A");
    ASSERT_NE(a, nullptr);
    const Kinds& k = *a->getComponent<Kinds>();
    EXPECT_EQ(k.i, -7);
    EXPECT_FLOAT_EQ(k.f, 0.5f);
    EXPECT_TRUE(k.b);
    EXPECT_EQ(k.t, "日本語");
    EXPECT_EQ(k.v2, engine::Vec2(1, 2));
    EXPECT_EQ(k.v3, engine::Vec3(1, 2, 3));
    EXPECT_EQ(k.c, (engine::Colour{0.9f, 0.9f, 0.9f, 1.0f}));
    EXPECT_EQ(k.ints, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(k.floats, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(k.texts, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(k.points, (std::vector<engine::Vec3>{{1, 2, 3}}));
    EXPECT_EQ(a->tag(), "T");
    EXPECT_NEAR(a->transform().forward().x, 1.0f, 1e-5);
    EXPECT_EQ(a->transform().localScale(), engine::Vec3(2, 2, 2));
}

TEST(ContentLoader, BoundCallsInvokeTheNamedOperationWithItsArgument) {
    TempDir content;
    writeFile(content.path() / "scenes/Calls.json", R"({"objects": [
        {"name": "Target", "components": [{"class": "Linker"}]},
        {"name": "Button", "components": [{"class": "Linker", "calls": [
            {"object": "Target", "class": "Linker", "operation": "Poke"},
            {"object": "Target", "class": "Linker", "operation": "PokeBy", "arg": 10}]}]}]})");
    TempDir data;
    engine::World w({content.path(), data.path(), &kindsRegistry(), 1});
    w.loadScene("Calls");
    for (const engine::BoundCall& call : w.find("Button")->getComponent<Linker>()->calls) EXPECT_TRUE(call.invoke());
    EXPECT_EQ(w.find("Target")->getComponent<Linker>()->pokes, 11);
}

struct BrokenCase {
    const char* what;
    const char* scene;
    const char* place;    // the JSON path the message must name
    const char* problem;  // words the message must hold
};

class BrokenContent : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, StopsWithOneMessageNamingFileAndPlace) {
    const BrokenCase& c = GetParam();
    TempDir content;
    writeFile(content.path() / "scenes/Broken.json", c.scene);
    writeFile(content.path() / "templates/Good.json", R"({"object": {"name": "Good"}})");
    TempDir data;
    engine::World w({content.path(), data.path(), &kindsRegistry(), 1});
    try {
        w.loadScene("Broken");
        FAIL() << c.what << ": loaded without an error";
    } catch (const engine::ContentError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("scenes/Broken.json"), std::string::npos) << message;
        EXPECT_EQ(e.place(), c.place) << message;
        EXPECT_NE(message.find(c.problem), std::string::npos) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, BrokenContent,
    testing::Values(
        BrokenCase{"unknown class", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
                   "/objects/0/components/0/class", "unknown component class \"Nope\""},
        BrokenCase{"unknown field", R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "x": 1}]}]})",
                   "/objects/0/components/0/x", "unknown field \"x\" of class \"Kinds\""},
        BrokenCase{"wrong type", R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "i": "7"}]}]})",
                   "/objects/0/components/0/i", "needs an integer, got a text"},
        BrokenCase{"fraction for an integer", R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "i": 1.5}]}]})",
                   "/objects/0/components/0/i", "needs an integer"},
        BrokenCase{"wrong list element", R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "ints": [1, true]}]}]})",
                   "/objects/0/components/0/ints/1", "needs an integer"},
        BrokenCase{"short vector", R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "v3": [1, 2]}]}]})",
                   "/objects/0/components/0/v3", "3D vector"},
        BrokenCase{"dangling reference",
                   R"({"objects": [{"name": "A", "components": [{"class": "Linker", "target": {"ref": "B/C"}}]}]})",
                   "/objects/0/components/0/target", "dangling reference \"B/C\""},
        BrokenCase{"missing template", R"({"objects": [{"template": "Gone"}]})", "/objects/0/template",
                   "missing template \"Gone\""},
        BrokenCase{"unknown operation",
                   R"({"objects": [{"name": "A", "components": [{"class": "Linker", "calls": [{"object": "A", "class": "Linker", "operation": "Nope"}]}]}]})",
                   "/objects/0/components/0/calls/0/operation", "unknown operation \"Nope\" of class \"Linker\""},
        BrokenCase{"missing argument",
                   R"({"objects": [{"name": "A", "components": [{"class": "Linker", "calls": [{"object": "A", "class": "Linker", "operation": "PokeBy"}]}]}]})",
                   "/objects/0/components/0/calls/0", "needs an integer \"arg\""},
        BrokenCase{"unknown object key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})", "/objects/0/postion",
                   "unknown key \"postion\""},
        BrokenCase{"components on a placed template",
                   R"({"objects": [{"template": "Good", "components": []}]})", "/objects/0/components",
                   "unknown key \"components\""},
        BrokenCase{"not JSON", R"({"objects": [)", "", "not valid JSON"}),
    [](const testing::TestParamInfo<BrokenCase>& param) {
        std::string name = param.param.what;
        for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ContentLoader, ValidateAllReportsEveryBrokenFile) {
    TempDir content;
    writeFile(content.path() / "scenes/Fine.json", R"({"objects": []})");
    writeFile(content.path() / "scenes/Bad.json", R"({"objects": [{"name": 3}]})");
    writeFile(content.path() / "templates/Loop.json", R"({"object": {"name": "L", "children": [{"template": "Loop"}]}})");
    engine::ContentLibrary library(content.path(), kindsRegistry());
    const std::vector<std::string> problems = library.validateAll();
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_NE(problems[0].find("Bad.json: /objects/0/name: needs a text"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("places itself"), std::string::npos) << problems[1];
}

TEST(ContentLoader, ShippedContentIsValid) {
    engine::ContentLibrary library(PAWDO_CONTENT_DIR, game::gameRegistry());
    EXPECT_EQ(library.validateAll(), std::vector<std::string>{});
}

}  // namespace
