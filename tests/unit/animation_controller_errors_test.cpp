// A broken controller is a content error naming its file, the JSON path
// and the problem; it shows up as soon as an animator needs it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/internal/controller_library.h"
#include "engine/content/content_error.h"
#include "tests/unit/animation_test_world.h"

namespace {

using animation_testing::AnimationWorld;
using testing::EndsWith;
using testing::HasSubstr;

// A layer with two plain states, for cases that break something else.
std::string withStates(const std::string& parameters, const std::string& states) {
    // Both arguments are pasted in as they are, as comma-separated JSON elements. The fixed frame
    // puts the first state at /layers/0/states/0 and the first parameter at /parameters/0, and the
    // expected places below rely on that.
    return R"({ "parameters": [)" + parameters + R"(], "layers": [ { "states": [)" + states + "] } ] }";
}

// Each case writes one broken controller, asks for an animator that uses it and compares the three
// parts of the error: file, place and problem. A new rule in the controller format can be covered
// by adding a row to the table.
TEST(AnimatorControllerErrors, EachProblemNamesItsPlace) {
    struct Case {
        // Printed with a failed check so the case can be found; it plays no part in the
        // comparison.
        const char* what;
        std::string json;
        // The JSON path of the fault, compared exactly. It is empty when the fault concerns the
        // file as a whole, such as a missing "layers".
        const char* place;
        // Only a part of the message, so wording around it may change without breaking the case.
        const char* problem;
    };
    const std::string idle = R"({ "clip": "Idle", "length": 1 })";
    const std::string boolB = R"({ "name": "b", "type": "bool" })";
    const std::string intN = R"({ "name": "n", "type": "int" })";
    const std::string trigT = R"({ "name": "t", "type": "trigger" })";
    // Puts the transition on the first of two states, so its place is
    // /layers/0/states/0/transitions/0. The second state, "Run", gives the transition a valid
    // target, which leaves the transition's own fault as the one to report.
    auto goTo = [&](const std::string& transition) {
        return R"({ "clip": "Idle", "length": 1, "transitions": [)" + transition + "] }, " +
               R"({ "clip": "Run", "length": 1 })";
    };
    // Some rows also fix the order of the checks. The rows with a default of 18446744073709551615
    // and with the unknown key "speed" have empty layers too, yet expect the parameter or the key
    // to be reported. That default is 2^64 - 1, too large even for a signed 64-bit integer. The
    // lengths 1e999 and 1e300 differ on purpose: the first exceeds a double, the second fits a
    // double but not a float, whose limit is about 3.4e38.
    const Case cases[] = {
        {"not JSON", "{ \"parameters\": [", "", "not valid JSON"},
        {"length beyond a double", R"({ "parameters": [], "layers": [{ "states": [{ "clip": "Idle", "length": 1e999 }] }] })",
         "/layers/0/states/0/length", "beyond the range of a double"},
        {"length beyond a float", R"({ "parameters": [], "layers": [{ "states": [{ "clip": "Idle", "length": 1e300 }] }] })",
         "/layers/0/states/0/length", "beyond the range of a float"},
        {"default beyond 64 bits", R"({ "parameters": [{ "name": "n", "type": "int", "default": 18446744073709551615 }], "layers": [] })",
         "/parameters/0/default", "does not fit in 32 bits"},
        {"not an object", "[]", "", "the file must hold a JSON object"},
        {"no layers", R"({ "parameters": [] })", "", "missing \"layers\""},
        {"unknown top key", R"({ "parameters": [], "layers": [], "speed": 2 })", "/speed", "unknown key \"speed\""},
        {"empty layers", R"({ "parameters": [], "layers": [] })", "/layers", "needs at least one layer"},
        {"empty states", R"({ "parameters": [], "layers": [ { "states": [] } ] })", "/layers/0/states", "needs at least one state"},
        {"unknown parameter type", withStates(R"({ "name": "x", "type": "float" })", idle), "/parameters/0/type",
         "unknown parameter type \"float\""},
        {"duplicate parameter", withStates(boolB + "," + boolB, idle), "/parameters/1/name", "a second parameter named \"b\""},
        {"bool default of the wrong type", withStates(R"({ "name": "b", "type": "bool", "default": 1 })", idle),
         "/parameters/0/default", "needs true or false, got an integer"},
        {"trigger with a default", withStates(R"({ "name": "t", "type": "trigger", "default": true })", idle),
         "/parameters/0/default", "a trigger has no default"},
        {"state without a clip", withStates("", R"({ "length": 1 })"), "/layers/0/states/0", "missing \"clip\""},
        {"negative length", withStates("", R"({ "clip": "Idle", "length": -1 })"), "/layers/0/states/0/length",
         "needs a number of 0 or more"},
        {"loop without length", withStates("", R"({ "clip": "Idle", "length": 0, "loop": true })"),
         "/layers/0/states/0/length", "a looping clip needs a length above 0"},
        {"duplicate clip", withStates("", idle + "," + idle), "/layers/0/states/1/clip", "a second state with the clip \"Idle\""},
        {"alpha above 1", withStates("", R"({ "clip": "Idle", "length": 1, "pose": { "alpha": 2 } })"),
         "/layers/0/states/0/pose/alpha", "needs a number from 0 to 1"},
        {"offset of three numbers", withStates("", R"({ "clip": "Idle", "length": 1, "pose": { "offset": [1, 2, 3] } })"),
         "/layers/0/states/0/pose/offset", "needs a 2D vector"},
        {"unknown pose key", withStates("", R"({ "clip": "Idle", "length": 1, "pose": { "colour": 1 } })"),
         "/layers/0/states/0/pose/colour", "unknown key \"colour\""},
        {"transition to a missing state", withStates(boolB, goTo(R"({ "to": "Runn", "exitTime": 1 })")),
         "/layers/0/states/0/transitions/0/to", "no state \"Runn\" in this layer"},
        {"transition that always fires", withStates(boolB, goTo(R"({ "to": "Run" })")),
         "/layers/0/states/0/transitions/0", "a transition needs a condition or an exit time"},
        {"condition on a missing parameter", withStates(boolB, goTo(R"({ "to": "Run", "when": [ { "param": "isRunn", "equals": true } ] })")),
         "/layers/0/states/0/transitions/0/when/0/param", "no parameter \"isRunn\""},
        {"bool compared with a number", withStates(boolB, goTo(R"({ "to": "Run", "when": [ { "param": "b", "equals": 1 } ] })")),
         "/layers/0/states/0/transitions/0/when/0/equals", "needs true or false"},
        {"bool compared by size", withStates(boolB, goTo(R"({ "to": "Run", "when": [ { "param": "b", "greater": 0 } ] })")),
         "/layers/0/states/0/transitions/0/when/0/greater", "\"b\" is a bool: compare it with \"equals\""},
        {"int compared with a bool", withStates(intN, goTo(R"({ "to": "Run", "when": [ { "param": "n", "equals": true } ] })")),
         "/layers/0/states/0/transitions/0/when/0/equals", "needs an integer, got true/false"},
        {"int without a comparison", withStates(intN, goTo(R"({ "to": "Run", "when": [ { "param": "n" } ] })")),
         "/layers/0/states/0/transitions/0/when/0", "\"n\" is an integer and needs a comparison"},
        {"two comparisons", withStates(intN, goTo(R"({ "to": "Run", "when": [ { "param": "n", "greater": 1, "less": 5 } ] })")),
         "/layers/0/states/0/transitions/0/when/0", "needs one comparison only"},
        {"trigger compared", withStates(trigT, goTo(R"({ "to": "Run", "when": [ { "param": "t", "equals": true } ] })")),
         "/layers/0/states/0/transitions/0/when/0", "\"t\" is a trigger: name it without a comparison"},
        {"unknown comparison", withStates(intN, goTo(R"({ "to": "Run", "when": [ { "param": "n", "atLeast": 1 } ] })")),
         "/layers/0/states/0/transitions/0/when/0/atLeast", "unknown key \"atLeast\""},
        {"negative duration", withStates(boolB, goTo(R"({ "to": "Run", "exitTime": 1, "duration": -0.1 })")),
         "/layers/0/states/0/transitions/0/duration", "needs a number of 0 or more"},
        {"any-state with an exit time",
         R"({ "parameters": [ { "name": "b", "type": "bool" } ], "layers": [ { "states": [ { "clip": "Idle", "length": 1 } ],
              "anyState": [ { "to": "Idle", "exitTime": 1, "when": [ { "param": "b", "equals": true } ] } ] } ] })",
         "/layers/0/anyState/0/exitTime", "unknown key \"exitTime\""},
        {"any-state without a condition",
         R"({ "parameters": [], "layers": [ { "states": [ { "clip": "Idle", "length": 1 } ], "anyState": [ { "to": "Idle" } ] } ] })",
         "/layers/0/anyState/0", "an any-state transition needs a condition"},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that a controller loaded under the name "Broken" in one
        // case cannot serve the next.
        AnimationWorld w;
        // The file has to exist before the animator is requested, since that request is what reads
        // and checks it.
        w.writeController("Broken", c.json);
        try {
            w.animator("Broken");
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const engine::ContentError& e) {
            // Only the end of the path is compared, because the folder before it belongs to the
            // test world. The exact place is checked next, then part of the problem.
            EXPECT_THAT(e.file(), EndsWith("animators/Broken.json")) << c.what;
            EXPECT_EQ(e.place(), c.place) << c.what << ": " << e.what();
            EXPECT_THAT(e.problem(), HasSubstr(c.problem)) << c.what << ": " << e.what();
        }
    }
}

TEST(AnimatorControllerErrors, AMissingOrBadControllerNameIsAContentError) {
    struct Case {
        const char* name;
        const char* problem;
    };
    // Three names fail for different reasons: a well-formed name with no file behind it, an empty
    // name, and one that would climb out of the folder. The last is refused as a name, with a
    // message of its own, and not reported as a file that was not found.
    for (const Case c : {Case{"Nowhere", "no animator controller named \"Nowhere\""},
                         Case{"", "an animator names no controller"},
                         Case{"../scenes/Home", "is not a controller name"}}) {
        AnimationWorld w;
        try {
            w.animator(c.name);
            ADD_FAILURE() << c.name << ": no error";
        } catch (const engine::ContentError& e) {
            // Only the problem is compared; the place in the JSON does not matter when the name
            // itself is at fault.
            EXPECT_THAT(e.problem(), HasSubstr(c.problem)) << e.what();
        }
    }
}

TEST(AnimatorControllerErrors, ASceneWithABrokenControllerFailsToLoadNamingTheController) {
    AnimationWorld w;
    // The state has a clip but no length, so the text is valid JSON and the fault is found only
    // when the controller's content is checked.
    w.writeController("Broken", R"({ "parameters": [], "layers": [ { "states": [ { "clip": "Idle" } ] } ] })");
    // The scene itself is well formed and refers to the controller by name, so any error must come
    // from the controller.
    w.writeScene("Stage", R"({ "objects": [ { "name": "Wolf", "components": [ { "class": "Animator", "controller": "Broken" } ] } ] })");
    try {
        // Loading alone must raise the error; no tick is run, so a broken controller cannot stay
        // hidden until the animator first plays.
        w.world->loadScene("Stage");
        ADD_FAILURE() << "the scene loaded";
    } catch (const engine::ContentError& e) {
        // The full message joins file, place and problem with colons, and it names the
        // controller's file rather than the scene that uses it.
        EXPECT_THAT(e.what(), HasSubstr("animators/Broken.json: /layers/0/states/0: missing \"length\""));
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
