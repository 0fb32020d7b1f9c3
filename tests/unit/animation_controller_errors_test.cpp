// A broken controller is a content error naming its file, the JSON path
// and the kind of problem; it shows up as soon as an animator needs it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/internal/controller_library.h"
#include "engine/content/content_error.h"
#include "tests/unit/animation_test_world.h"

namespace {

using animation_testing::AnimationWorld;
using testing::EndsWith;
using testing::HasSubstr;
using Kind = engine::ContentErrorKind;

// A layer with two plain states, for cases that break something else.
std::string withStates(const std::string& parameters, const std::string& states) {
    // Both arguments are pasted in as they are, as comma-separated JSON elements. The fixed frame
    // puts the first state at /layers/0/states/0 and the first parameter at /parameters/0, and the
    // expected places below rely on that.
    return R"({ "parameters": [)" + parameters + R"(], "layers": [ { "states": [)" + states + "] } ] }";
}

TEST(AnimatorControllerErrors, EachProblemNamesItsPlace) {
    struct Case {
        const char* what;
        std::string json;
        const char* place;
        Kind kind;
    };
    const std::string idle = R"({ "clip": "Idle", "length": 1 })";
    const std::string boolB = R"({ "name": "b", "type": "bool" })";
    const std::string intN = R"({ "name": "n", "type": "int" })";
    const std::string trigT = R"({ "name": "t", "type": "trigger" })";
    auto goTo = [&](const std::string& transition) {
        return R"({ "clip": "Idle", "length": 1, "transitions": [)" + transition + "] }, " +
               R"({ "clip": "Run", "length": 1 })";
    };
    const Case cases[] = {
        {"not JSON", "{ \"parameters\": [", "", Kind::NotJson},
        {"length beyond a double", R"({ "parameters": [], "layers": [{ "states": [{ "clip": "Idle", "length": 1e999 }] }] })",
         "/layers/0/states/0/length", Kind::BadNumber},
        {"length beyond a float", R"({ "parameters": [], "layers": [{ "states": [{ "clip": "Idle", "length": 1e300 }] }] })",
         "/layers/0/states/0/length", Kind::BadNumber},
        {"default beyond 64 bits", R"({ "parameters": [{ "name": "n", "type": "int", "default": 18446744073709551615 }], "layers": [] })",
         "/parameters/0/default", Kind::BadNumber},
        {"not an object", "[]", "", Kind::WrongType},
        {"no layers", R"({ "parameters": [] })", "", Kind::MissingKey},
        {"unknown top key", R"({ "parameters": [], "layers": [], "speed": 2 })", "/speed", Kind::UnknownKey},
        {"empty layers", R"({ "parameters": [], "layers": [] })", "/layers", Kind::Invalid},
        {"empty states", R"({ "parameters": [], "layers": [ { "states": [] } ] })", "/layers/0/states", Kind::Invalid},
        {"unknown parameter type", withStates(R"({ "name": "x", "type": "float" })", idle), "/parameters/0/type",
         Kind::BadValue},
        {"duplicate parameter", withStates(boolB + "," + boolB, idle), "/parameters/1/name", Kind::Duplicate},
        {"bool default of the wrong type", withStates(R"({ "name": "b", "type": "bool", "default": 1 })", idle),
         "/parameters/0/default", Kind::WrongType},
        {"trigger with a default", withStates(R"({ "name": "t", "type": "trigger", "default": true })", idle),
         "/parameters/0/default", Kind::Invalid},
        {"state without a clip", withStates("", R"({ "length": 1 })"), "/layers/0/states/0", Kind::MissingKey},
        {"negative length", withStates("", R"({ "clip": "Idle", "length": -1 })"), "/layers/0/states/0/length",
         Kind::BadValue},
        {"loop without length", withStates("", R"({ "clip": "Idle", "length": 0, "loop": true })"),
         "/layers/0/states/0/length", Kind::BadValue},
        {"duplicate clip", withStates("", idle + "," + idle), "/layers/0/states/1/clip", Kind::Duplicate},
        {"alpha above 1", withStates("", R"({ "clip": "Idle", "length": 1, "pose": { "alpha": 2 } })"),
         "/layers/0/states/0/pose/alpha", Kind::BadValue},
        {"offset of three numbers", withStates("", R"({ "clip": "Idle", "length": 1, "pose": { "offset": [1, 2, 3] } })"),
         "/layers/0/states/0/pose/offset", Kind::WrongType},
        {"unknown pose key", withStates("", R"({ "clip": "Idle", "length": 1, "pose": { "colour": 1 } })"),
         "/layers/0/states/0/pose/colour", Kind::UnknownKey},
        {"transition to a missing state", withStates(boolB, goTo(R"({ "to": "Runn", "exitTime": 1 })")),
         "/layers/0/states/0/transitions/0/to", Kind::DanglingReference},
        {"transition that always fires", withStates(boolB, goTo(R"({ "to": "Run" })")),
         "/layers/0/states/0/transitions/0", Kind::Invalid},
        {"condition on a missing parameter", withStates(boolB, goTo(R"({ "to": "Run", "when": [ { "param": "isRunn", "equals": true } ] })")),
         "/layers/0/states/0/transitions/0/when/0/param", Kind::DanglingReference},
        {"bool compared with a number", withStates(boolB, goTo(R"({ "to": "Run", "when": [ { "param": "b", "equals": 1 } ] })")),
         "/layers/0/states/0/transitions/0/when/0/equals", Kind::WrongType},
        {"bool compared by size", withStates(boolB, goTo(R"({ "to": "Run", "when": [ { "param": "b", "greater": 0 } ] })")),
         "/layers/0/states/0/transitions/0/when/0/greater", Kind::Invalid},
        {"int compared with a bool", withStates(intN, goTo(R"({ "to": "Run", "when": [ { "param": "n", "equals": true } ] })")),
         "/layers/0/states/0/transitions/0/when/0/equals", Kind::WrongType},
        {"int without a comparison", withStates(intN, goTo(R"({ "to": "Run", "when": [ { "param": "n" } ] })")),
         "/layers/0/states/0/transitions/0/when/0", Kind::Invalid},
        {"two comparisons", withStates(intN, goTo(R"({ "to": "Run", "when": [ { "param": "n", "greater": 1, "less": 5 } ] })")),
         "/layers/0/states/0/transitions/0/when/0", Kind::Invalid},
        {"trigger compared", withStates(trigT, goTo(R"({ "to": "Run", "when": [ { "param": "t", "equals": true } ] })")),
         "/layers/0/states/0/transitions/0/when/0", Kind::Invalid},
        {"unknown comparison", withStates(intN, goTo(R"({ "to": "Run", "when": [ { "param": "n", "atLeast": 1 } ] })")),
         "/layers/0/states/0/transitions/0/when/0/atLeast", Kind::UnknownKey},
        {"negative duration", withStates(boolB, goTo(R"({ "to": "Run", "exitTime": 1, "duration": -0.1 })")),
         "/layers/0/states/0/transitions/0/duration", Kind::BadValue},
        {"any-state with an exit time",
         R"({ "parameters": [ { "name": "b", "type": "bool" } ], "layers": [ { "states": [ { "clip": "Idle", "length": 1 } ],
              "anyState": [ { "to": "Idle", "exitTime": 1, "when": [ { "param": "b", "equals": true } ] } ] } ] })",
         "/layers/0/anyState/0/exitTime", Kind::UnknownKey},
        {"any-state without a condition",
         R"({ "parameters": [], "layers": [ { "states": [ { "clip": "Idle", "length": 1 } ], "anyState": [ { "to": "Idle" } ] } ] })",
         "/layers/0/anyState/0", Kind::Invalid},
    };
    for (const Case& c : cases) {
        AnimationWorld w;
        w.writeController("Broken", c.json);
        try {
            w.animator("Broken");
            ADD_FAILURE() << c.what << ": no error";
        } catch (const engine::ContentError& e) {
            EXPECT_THAT(e.file(), EndsWith("animators/Broken.json")) << c.what;
            EXPECT_EQ(e.place(), c.place) << c.what << ": " << e.what();
            EXPECT_EQ(e.kind(), c.kind) << c.what << ": " << e.what();
        }
    }
}

TEST(AnimatorControllerErrors, AMissingOrBadControllerNameIsAContentError) {
    struct Case {
        const char* name;
        Kind kind;
    };
    for (const Case c : {Case{"Nowhere", Kind::MissingController}, Case{"", Kind::BadName},
                         Case{"../scenes/Home", Kind::BadName}}) {
        AnimationWorld w;
        try {
            w.animator(c.name);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const engine::ContentError& e) {
            EXPECT_EQ(e.kind(), c.kind) << e.what();
        }
    }
}

TEST(AnimatorControllerErrors, ASceneWithABrokenControllerFailsToLoadNamingTheController) {
    AnimationWorld w;
    w.writeController("Broken", R"({ "parameters": [], "layers": [ { "states": [ { "clip": "Idle" } ] } ] })");
    w.writeScene("Stage", R"({ "objects": [ { "name": "Wolf", "components": [ { "class": "Animator", "controller": "Broken" } ] } ] })");
    try {
        w.world->loadScene("Stage");
        ADD_FAILURE() << "the scene loaded";
    } catch (const engine::ContentError& e) {
        EXPECT_THAT(e.file(), EndsWith("animators/Broken.json")) << e.what();
        EXPECT_EQ(e.place(), "/layers/0/states/0") << e.what();
        EXPECT_EQ(e.kind(), Kind::MissingKey) << e.what();
    }
}

TEST(AnimatorControllerErrors, ValidationReportsEveryBrokenControllerOfAFolder) {
    AnimationWorld w;
    // A valid controller in the same folder must add nothing to the list, so two problems are
    // expected from three files.
    w.writeController("Good", R"({ "parameters": [], "layers": [ { "states": [ { "clip": "Idle", "length": 1 } ] } ] })");
    // A lone brace fails as JSON, while the next controller parses and breaks a rule of the
    // format; both kinds of fault have to be collected.
    w.writeController("BadA", "{");
    w.writeController("BadB", R"({ "parameters": [], "layers": [] })");
    // The problems come back as a list instead of as an exception, so the first broken file does
    // not hide the second.
    const std::vector<std::string> problems = engine::validateControllers(w.content.path());
    // Must stop the test on a wrong size, because the lines below index into the list.
    ASSERT_EQ(problems.size(), 2u);
    // A fault of the whole file has an empty place, which the message prints as "/". The checks
    // also expect BadA ahead of BadB in the list.
    EXPECT_THAT(problems[0], HasSubstr("BadA.json: /: not valid JSON"));
    EXPECT_THAT(problems[1], HasSubstr("BadB.json: /layers: needs at least one layer"));
}

}  // namespace
