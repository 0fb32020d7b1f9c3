// The content loader: field values of every kind reach the component, and
// each kind of broken content stops loading with one message that names
// the file, the JSON path and the problem.
#include <fstream>

#include <gtest/gtest.h>

#include "engine/content/content_error.h"
#include "engine/content/object_def.h"
#include "game/game_world.h"
#include "tests/support/test_components.h"

namespace {

using testing_support::Linker;
using testing_support::TempDir;
using testing_support::TestWorld;

// The tests write scenes and templates into a temporary folder, load them through a World or a
// ContentLibrary and check either the values that arrive or the ContentError that stops the load.
// Folders are declared before the world that uses them, because locals are destroyed in reverse
// order and the world has to go first. writeFile creates missing parent folders, and its unnamed
// stream closes at the end of the statement, so the text is on disk before the loader opens the
// file.
void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
}

// Holds a field of each plain kind and of each list kind. The numbers, texts and vectors start at
// zero or empty and the scene sets other values, so a field the loader passes over is noticed.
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

// Worlds are given a pointer to this registry, so it has to outlive them; a static local does, and
// it is built once, on first use.
const engine::ComponentRegistry& kindsRegistry() {
    static const engine::ComponentRegistry registry = [] {
        engine::ComponentRegistry r;
        r.add<Kinds>("Kinds")
            .field("i", &Kinds::i).field("f", &Kinds::f).field("b", &Kinds::b).field("t", &Kinds::t)
            .field("v2", &Kinds::v2).field("v3", &Kinds::v3).field("c", &Kinds::c).field("ints", &Kinds::ints)
            .field("floats", &Kinds::floats).field("texts", &Kinds::texts).field("points", &Kinds::points);
        // This registry starts empty, so Linker is registered here too. The reference and bound
        // call cases need its "target", its "calls" and both operations, of which PokeBy takes an
        // argument.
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
    // The scene gives three parts of the colour; the fourth comes out as 1 when content leaves it
    // out.
    EXPECT_EQ(k.c, (engine::Colour{0.9f, 0.9f, 0.9f, 1.0f}));
    EXPECT_EQ(k.ints, (std::vector<std::int32_t>{1, 2}));
    EXPECT_EQ(k.floats, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_EQ(k.texts, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(k.points, (std::vector<engine::Vec3>{{1, 2, 3}}));
    EXPECT_EQ(a->tag(), "T");
    // Content gives rotations in degrees: 90 about the y axis turns forward onto x. Read as
    // radians, 90 would leave x at about 0.89.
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
    // Calls arrive bound to their target, so invoke needs no lookup here. True means that the
    // operation was found and called.
    for (const engine::BoundCall& call : w.find("Button")->getComponent<Linker>()->calls) EXPECT_TRUE(call.invoke());
    // Poke adds 1 and PokeBy adds its argument 10, so 11 shows that both ran once and that the
    // argument arrived.
    EXPECT_EQ(w.find("Target")->getComponent<Linker>()->pokes, 11);
}

using Kind = engine::ContentErrorKind;

struct BrokenCase {
    const char* what;
    const char* scene;
    const char* place;  // the JSON path the error must name
    engine::ContentErrorKind kind;
};

// Carries the parameter and has no state; each row builds its own folders and world.
class BrokenContent : public testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenContent, StopsWithOneMessageNamingFileAndPlace) {
    const BrokenCase& c = GetParam();
    TempDir content;
    writeFile(content.path() / "scenes/Broken.json", c.scene);
    writeFile(content.path() / "templates/Good.json", R"({"object": {"name": "Good"}})");
    writeFile(content.path() / "templates/Outer.json", R"({"object": {"name": "O", "children": [{"template": "Inner"}]}})");
    writeFile(content.path() / "templates/Inner.json", R"({"object": {"name": "I", "children": [{"template": "Outer"}]}})");
    TempDir data;
    engine::World w({content.path(), data.path(), &kindsRegistry(), 1});
    try {
        w.loadScene("Broken");
        FAIL() << c.what << ": loaded without an error";
    } catch (const engine::ContentError& e) {
        const std::string message = e.what();
        // A problem inside a placed template names that template's file.
        EXPECT_TRUE(message.find("scenes/Broken.json") != std::string::npos ||
                    message.find("templates/Inner.json") != std::string::npos) << message;
        EXPECT_EQ(e.place(), c.place) << message;
        EXPECT_EQ(e.kind(), c.kind) << message;
    }
}

INSTANTIATE_TEST_SUITE_P(
    EveryKind, BrokenContent,
    testing::Values(
        BrokenCase{"unknown class", R"({"objects": [{"name": "A", "components": [{"class": "Nope"}]}]})",
                   "/objects/0/components/0/class", Kind::UnknownClass},
        BrokenCase{"unknown field", R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "x": 1}]}]})",
                   "/objects/0/components/0/x", Kind::UnknownKey},
        BrokenCase{"wrong type", R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "i": "7"}]}]})",
                   "/objects/0/components/0/i", Kind::WrongType},
        BrokenCase{"fraction for an integer", R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "i": 1.5}]}]})",
                   "/objects/0/components/0/i", Kind::WrongType},
        BrokenCase{"wrong list element", R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "ints": [1, true]}]}]})",
                   "/objects/0/components/0/ints/1", Kind::WrongType},
        BrokenCase{"short vector", R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "v3": [1, 2]}]}]})",
                   "/objects/0/components/0/v3", Kind::WrongType},
        BrokenCase{"dangling reference",
                   R"({"objects": [{"name": "A", "components": [{"class": "Linker", "target": {"ref": "B/C"}}]}]})",
                   "/objects/0/components/0/target", Kind::DanglingReference},
        BrokenCase{"missing template", R"({"objects": [{"template": "Gone"}]})", "/objects/0/template",
                   Kind::MissingTemplate},
        BrokenCase{"unknown operation",
                   R"({"objects": [{"name": "A", "components": [{"class": "Linker", "calls": [{"object": "A", "class": "Linker", "operation": "Nope"}]}]}]})",
                   "/objects/0/components/0/calls/0/operation", Kind::UnknownOperation},
        BrokenCase{"missing argument",
                   R"({"objects": [{"name": "A", "components": [{"class": "Linker", "calls": [{"object": "A", "class": "Linker", "operation": "PokeBy"}]}]}]})",
                   "/objects/0/components/0/calls/0", Kind::MissingKey},
        BrokenCase{"unknown object key", R"({"objects": [{"name": "A", "postion": [0, 0, 0]}]})", "/objects/0/postion",
                   Kind::UnknownKey},
        BrokenCase{"components on a placed template",
                   R"({"objects": [{"template": "Good", "components": []}]})", "/objects/0/components",
                   Kind::UnknownKey},
        BrokenCase{"not JSON", R"({"objects": [)", "", Kind::NotJson},
        BrokenCase{"number beyond a double", R"({"objects": [{"name": "A", "position": [1e999, 0, 0]}]})",
                   "/objects/0/position/0", Kind::BadNumber},
        BrokenCase{"number beyond a float", R"({"objects": [{"name": "A", "position": [1e300, 0, 0]}]})",
                   "/objects/0/position/0", Kind::BadNumber},
        BrokenCase{"field number beyond a float",
                   R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "floats": [1, -4e38]}]}]})",
                   "/objects/0/components/0/floats/1", Kind::BadNumber},
        BrokenCase{"integer beyond 64 bits signed",
                   R"({"objects": [{"name": "A", "components": [{"class": "Kinds", "i": 18446744073709551615}]}]})",
                   "/objects/0/components/0/i", Kind::BadNumber},
        BrokenCase{"template placing itself through another",
                   R"({"objects": [{"template": "Good"}, {"template": "Outer"}]})",
                   "/object/children/0/template", Kind::PlacesItself}),
    [](const testing::TestParamInfo<BrokenCase>& param) {
        std::string name = param.param.what;
        for (char& ch : name) if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(ContentLoader, ValidateAllReportsEveryBrokenFile) {
    TempDir content;
    writeFile(content.path() / "scenes/Fine.json", R"({"objects": []})");
    writeFile(content.path() / "scenes/Bad.json", R"({"objects": [{"name": 3}]})");
    // The shortest cycle: a template that places itself directly.
    writeFile(content.path() / "templates/Loop.json", R"({"object": {"name": "L", "children": [{"template": "Loop"}]}})");
    engine::ContentLibrary library(content.path(), kindsRegistry());
    const std::vector<std::string> problems = library.validateAll();
    // Fine.json adds nothing to the list, and the broken scene does not keep the templates from
    // being checked. Asserted because both entries are read below.
    ASSERT_EQ(problems.size(), 2u);
    // The test relies on scene problems being listed before template problems.
    EXPECT_NE(problems[0].find("Bad.json: /objects/0/name: needs a text"), std::string::npos) << problems[0];
    EXPECT_NE(problems[1].find("places itself"), std::string::npos) << problems[1];
}

// The parsed files a scene asked for stay for the next scene (a retry
// parses nothing again); what the last scene did not ask for is dropped and
// read again from disk when wanted.
TEST(ContentLoader, KeepsWhatTheLastSceneUsedAndDropsTheRest) {
    TempDir content;
    // The file name stays the same while the object name inside changes, so the name read back
    // tells which version of the file was parsed.
    auto write = [&](const std::string& name, const std::string& objectName) {
        writeFile(content.path() / "templates" / (name + ".json"), R"({"object": {"name": ")" + objectName + R"("}})");
    };
    write("A", "A1");
    write("B", "B1");
    engine::ContentLibrary library(content.path(), kindsRegistry());
    // Asking for the file is also what counts as using it in the current scene, so each call
    // affects what the next startScene keeps.
    auto nameOf = [&](const std::string& name) { return library.templateFile(name).roots.at(0).name; };

    library.startScene();  // uses A and B
    EXPECT_EQ(nameOf("A"), "A1");
    EXPECT_EQ(nameOf("B"), "B1");
    // Both files change on disk while their parsed forms are held, so "A1" or "B1" afterwards
    // means kept and "A2" or "B2" means read again.
    write("A", "A2");
    write("B", "B2");
    library.startScene();  // uses only A: both are still parsed
    EXPECT_EQ(nameOf("A"), "A1");
    // Since the previous startScene just A was asked for, so this call drops B and keeps A. B then
    // comes back as "B2", while A is still the first version.
    library.startScene();  // B was not used by the last scene
    EXPECT_EQ(nameOf("A"), "A1");
    EXPECT_EQ(nameOf("B"), "B2");
    // This drops A as well, although the current scene has just asked for it, and the next request
    // reads "A2".
    library.releaseUnused();
    EXPECT_EQ(nameOf("A"), "A2");
}

// Objects nested `depth` levels deep: {"name": "L1", "children": [{"name": "L2", ...}]}.
std::string nestedObjects(int depth) {
    std::string text;
    // Written with loops, not recursion, so that a depth of 20000 does not strain the stack of the
    // test itself.
    for (int level = 1; level <= depth; ++level) {
        text += R"({"name": "L)" + std::to_string(level) + '"';
        // The deepest object gets no children list. PlacedTemplatesCountTowardsTheDepthBound
        // relies on this when it searches for that object's exact text.
        if (level < depth) text += R"(, "children": [)";
    }
    text += "}";
    // The deepest object is closed above, and each of the others closes its list and then itself.
    // Depth 2 gives {"name": "L1", "children": [{"name": "L2"}]}.
    for (int level = 1; level < depth; ++level) text += "]}";
    return text;
}

// The place of the object at `depth`: /objects/0/children/0/... .
std::string nestedPlace(int depth) {
    std::string place = "/objects/0";
    // Starts at 2 because level 1 is the entry in the objects list itself. Depth 3 gives
    // /objects/0/children/0/children/0.
    for (int level = 2; level <= depth; ++level) place += "/children/0";
    return place;
}

TEST(ContentLoader, ObjectsNestUpToTheBoundAndNoDeeper) {
    struct Case {
        int depth;
        bool loads;
        const char* place;  // "object" for the object at `depth`, "" for somewhere deep inside it
    };
    const Case cases[] = {
        {engine::kMaxObjectDepth, true, ""},
        {engine::kMaxObjectDepth + 1, false, "object"},
        // Far deeper than the stack would take: stopped by the nesting bound of the text.
        {20000, false, ""},
    };
    for (const Case& c : cases) {
        TempDir content;
        writeFile(content.path() / "scenes/Deep.json", R"({"objects": [)" + nestedObjects(c.depth) + "]}");
        TempDir data;
        engine::World w({content.path(), data.path(), &kindsRegistry(), 1});
        if (c.loads) {
            w.loadScene("Deep");
            const engine::SceneObject* deepest = w.find("L" + std::to_string(c.depth));
            ASSERT_NE(deepest, nullptr) << c.depth;
            int levels = 0;
            for (const engine::SceneObject* at = deepest; at; at = at->parent()) ++levels;
            EXPECT_EQ(levels, c.depth);
            continue;
        }
        try {
            w.loadScene("Deep");
            ADD_FAILURE() << c.depth << " levels loaded";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.kind(), Kind::TooDeep) << e.what();
            if (std::string(c.place) == "object") EXPECT_EQ(e.place(), nestedPlace(c.depth));
            else EXPECT_EQ(e.place().rfind("/objects/0/children/0/children/0", 0), 0u) << e.place().substr(0, 80);
        }
    }
}

TEST(ContentLoader, PlacedTemplatesCountTowardsTheDepthBound) {
    TempDir content;
    // A template 200 objects deep, placed among the children of an object 100 levels down: 300 levels in all.
    writeFile(content.path() / "templates/Tall.json", R"({"object": )" + nestedObjects(200) + "}");
    std::string scene = nestedObjects(100);
    const std::string deepest = R"({"name": "L100"})";
    scene.replace(scene.find(deepest), deepest.size(), R"({"name": "L100", "children": [{"template": "Tall"}]})");
    writeFile(content.path() / "scenes/Stack.json", R"({"objects": [)" + scene + "]}");
    TempDir data;
    engine::World w({content.path(), data.path(), &kindsRegistry(), 1});
    try {
        w.loadScene("Stack");
        FAIL() << "300 levels loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_EQ(e.place(), nestedPlace(100) + "/children/0/template");
        EXPECT_EQ(e.kind(), Kind::TooDeep) << e.what();
    }
}

TEST(ContentLoader, ShippedContentIsValid) {
    engine::ContentLibrary library(PAWDO_CONTENT_DIR, game::gameRegistry());
    // Comparing with an empty list, instead of checking for emptiness, prints the problems
    // themselves when the test fails.
    EXPECT_EQ(library.validateAll(), std::vector<std::string>{});
}

}  // namespace
