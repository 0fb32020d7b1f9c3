// The move action's asset: the embedded text builds the asset, map, action
// and bindings the game relies on, ids and all; a broken text fails when
// the wrapper is built, with the place in the text and what is wrong.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/input.h"
#include "engine/input/input_actions.h"
#include "game/input/player_controll.h"
#include "game/input/player_controll_asset.h"
#include "tests/unit/input_test_world.h"

namespace {

using input_testing::InputWorld;

// Builds game::PlayerControll in a fresh world and compares the parsed asset, field by field, with
// what its JSON text should hold. Many of the faulty cases start from the same embedded text:
// edited() or replacedEverywhere() swaps a piece of it, while assetWith() and vector2Action()
// assemble a tiny asset where a swap would not do. Each faulty text is passed as the wrapper's
// second constructor argument, and the InputAssetError it throws carries a place, a
// slash-separated path into the text with list indexes from 0, and a problem. The input system's
// asset count then shows that the failed build left nothing attached.
TEST(InputAsset, TheEmbeddedTextBuildsThePlayerMapWithItsOneMoveAction) {
    InputWorld app;
    game::PlayerControll controls(*app.world);
    const engine::InputActionAsset& asset = *controls.asset();
    EXPECT_EQ(asset.name(), "PlayerControll");
    EXPECT_TRUE(controls.controlSchemes().empty());
    ASSERT_EQ(asset.actionMaps().size(), 1u);

    const engine::InputActionMap& map = controls.Player().Get();
    EXPECT_EQ(map.name(), "Player");
    EXPECT_EQ(map.id(), "659b89eb-3db7-41fc-b2a9-59be092ad4f1");
    // Compares addresses: the conversion and Get() must hand out the same map object, since a copy
    // would have an equal name and id and still be the wrong one.
    EXPECT_EQ(&static_cast<engine::InputActionMap&>(controls.Player()), &map);

    const engine::InputAction& move = controls.Player().Move();
    EXPECT_EQ(move.name(), "Move");
    EXPECT_EQ(move.type(), "Value");
    EXPECT_EQ(move.id(), "ee5fb4fd-5cf0-4840-99a8-3043d24f2564");
    EXPECT_EQ(move.expectedControlType(), "Vector2");
    EXPECT_EQ(move.processors(), "");
    EXPECT_EQ(move.interactions(), "");
    // The elements are pointers, so the list must hold exactly one entry and it must be the very
    // object Move() returns.
    EXPECT_EQ(controls.GetEnumerator(), std::vector<engine::InputAction*>{&controls.Player().Move()});

    struct Expected {
        const char* name;
        const char* id;
        const char* path;
        bool isComposite, isPartOfComposite;
    };
    // Rows are in the order of the text because the loop pairs them with bindings by index. The
    // order has a meaning of its own: a part holds no reference to its composite and needs one
    // before it, so "2D Vector" at index 1 comes ahead of its parts at 2 to 5.
    const Expected expected[] = {
        {"", "323075ec-2769-455b-af33-4b16e3476c7f", "<Gamepad>/leftStick", false, false},
        {"2D Vector", "7f0881ed-ed08-4d17-a91e-9204e34f78f3", "2DVector", true, false},
        {"up", "2830730e-8149-486a-a6d7-e456a54a62d4", "<Keyboard>/upArrow", false, true},
        {"down", "f3810c85-40fd-4696-80a4-f9d6bf4d06c7", "<Keyboard>/downArrow", false, true},
        {"left", "1b0ecaf2-a8c4-4a49-bd98-7c2476695e2d", "<Keyboard>/leftArrow", false, true},
        {"right", "b213f0fa-6db5-4d83-92be-663eecd43349", "<Keyboard>/rightArrow", false, true},
    };
    // ASSERT ends the test on a mismatch, because the loop indexes bindings() up to the table's
    // size and would read past the end of a shorter list.
    ASSERT_EQ(map.bindings().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const engine::InputBinding& b = map.bindings()[i];
        EXPECT_EQ(b.name, expected[i].name);
        EXPECT_EQ(b.id, expected[i].id);
        EXPECT_EQ(b.path, expected[i].path);
        EXPECT_EQ(b.isComposite, expected[i].isComposite);
        EXPECT_EQ(b.isPartOfComposite, expected[i].isPartOfComposite);
        EXPECT_EQ(b.action, "Move");
        // The joined string is empty only when all three fields are, so one check covers them.
        EXPECT_EQ(b.interactions + b.processors + b.groups, "");
    }
}

// Both wrappers are built from the same text, so their Move actions have equal names and ids.
// Contains has to tell them apart by object, not by either of those.
TEST(InputAsset, ContainsOnlyItsOwnAction) {
    InputWorld app;
    game::PlayerControll mine(*app.world);
    game::PlayerControll other(*app.world);
    EXPECT_TRUE(mine.Contains(mine.Player().Move()));
    EXPECT_FALSE(mine.Contains(other.Player().Move()));
}

// The embedded text with one piece replaced; the piece must be there.
std::string edited(std::string_view from, std::string_view to, int occurrence = 1) {
    std::string text(game::kPlayerControllAsset);
    std::size_t at = std::string::npos;
    // Each pass searches from one character past the last match. With occurrence 2, the search for
    // "isPartOfComposite": false passes over binding 0 and stops at binding 1, the composite.
    for (int n = 0; n < occurrence; ++n) at = text.find(from, at == std::string::npos ? 0 : at + 1);
    // ADD_FAILURE marks the test failed but does not stop it, and the text is returned unchanged.
    // Without this report, a reworded asset would leave a case testing an unbroken text with no
    // hint why.
    if (at == std::string::npos) ADD_FAILURE() << "the asset text has no \"" << from << "\"";
    else text.replace(at, from.size(), to);
    return text;
}

// For a name used in several places. Renaming "Move" in the action alone would leave the bindings
// pointing at a missing action, which is a different fault from the one wanted.
std::string replacedEverywhere(std::string_view from, std::string_view to) {
    std::string text(game::kPlayerControllAsset);
    // The search resumes after the inserted text, so a replacement that contains the piece itself
    // is not replaced again without end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// A small asset of one map "Player", for faults the embedded text cannot show.
std::string assetWith(const std::string& actions, const std::string& bindings) {
    // Both arguments are the inside of a JSON list, with entries separated by commas; an empty
    // string gives an empty list. The map already uses the id "m", so entries need other ids to
    // avoid the duplicate id error.
    return R"({"name": "A", "maps": [{"name": "Player", "id": "m", "actions": [)" + actions +
           R"(], "bindings": [)" + bindings + "]}]}";
}

// Leaves out processors and interactions, which an action may lack. The name and id are pasted in
// unescaped, so they must not contain quotes or backslashes.
std::string vector2Action(const std::string& name, const std::string& id) {
    return R"({"name": ")" + name + R"(", "type": "Value", "id": ")" + id + R"(", "expectedControlType": "Vector2"})";
}

TEST(InputAsset, ABrokenTextFailsWhenTheWrapperIsBuiltSayingWhereAndWhat) {
    // One faulty text and the error it must give. The text is owned by the case, but the place is
    // a bare pointer, so a string built at run time must outlive the table and stay unchanged.
    struct Case {
        const char* what;
        std::string text;
        const char* place;
        const char* problem;  // the start of the problem
    };
    // The object and 1023 lists are open when the next list is refused.
    std::string deepPlace = "/name";
    // The object is level 1 and the list at /name is level 2, so the list reached by 1022 steps of
    // "/0" is level 1024, the last one allowed. One more step names the refused list, which makes
    // 1023.
    for (int i = 0; i < 1023; ++i) deepPlace += "/0";
    // Swapped pieces carry enough of their surroundings to hit the right spot: "Player" with its
    // closing quote and comma cannot match the asset's own name, "PlayerControll". For
    // "interactions", the first occurrence belongs to the action and the second to binding 0,
    // hence the 2 in that case.
    const Case cases[] = {
        {"empty text", "", "/", "not valid JSON"},
        {"cut short", std::string(game::kPlayerControllAsset.substr(0, 200)), "/", "not valid JSON"},
        {"number beyond a double", R"({"name": "X", "maps": [], "size": 1e999})", "/size", "the number 1e999 is beyond"},
        {"nested too deeply", R"({"name": )" + std::string(100000, '['), deepPlace.c_str(),
         "lists and objects nest deeper than 1024 levels"},
        {"not an object", "[]", "/", "expected an object"},
        {"no asset name", R"({"maps": []})", "/", "missing field \"name\""},
        {"maps not a list", R"({"name": "X", "maps": {}})", "/maps", "expected a list"},
        {"no map Player", edited("\"name\": \"Player\",", "\"name\": \"Players\","), "/maps",
         "no action map named \"Player\""},
        {"no action Move", replacedEverywhere("\"Move\"", "\"Walk\""), "/maps/0/actions",
         "action map \"Player\" has no action named \"Move\""},
        {"misspelt field", edited("\"isComposite\": true", "\"isComposit\": true"), "/maps/0/bindings/1",
         "unknown field \"isComposit\""},
        {"flag given as text", edited("\"isComposite\": false", "\"isComposite\": \"false\""),
         "/maps/0/bindings/0/isComposite", "expected true or false"},
        {"binding without a path", edited("\"path\": \"<Gamepad>/leftStick\",", ""), "/maps/0/bindings/0",
         "missing field \"path\""},
        {"unknown control", edited("upArrow", "upArow"), "/maps/0/bindings/2/path",
         "<Keyboard> has no control \"upArow\""},
        {"unknown layout", edited("<Gamepad>", "<Joystick>"), "/maps/0/bindings/0/path",
         "unknown device layout \"<Joystick>\""},
        {"path without a layout", edited("\"<Gamepad>/leftStick\"", "\"leftStick\""), "/maps/0/bindings/0/path",
         "\"leftStick\" is not a binding path"},
        {"a button bound to the 2D action", edited("<Gamepad>/leftStick", "<Keyboard>/upArrow"),
         "/maps/0/bindings/0/path", "\"<Keyboard>/upArrow\" is a button"},
        {"a stick as a composite part", edited("<Keyboard>/upArrow", "<Gamepad>/leftStick"),
         "/maps/0/bindings/2/path", "\"<Gamepad>/leftStick\" is not a button"},
        {"unknown composite", edited("\"2DVector\"", "\"1DAxis\""), "/maps/0/bindings/1/path",
         "unknown composite \"1DAxis\""},
        {"composite with parameters", edited("\"2DVector\"", "\"2DVector(mode=1)\""), "/maps/0/bindings/1/path",
         "unknown composite \"2DVector(mode=1)\""},
        {"unknown part", edited("\"name\": \"up\"", "\"name\": \"forward\""), "/maps/0/bindings/2/name",
         "unknown part \"forward\""},
        {"part with no composite", edited("\"isPartOfComposite\": false", "\"isPartOfComposite\": true"),
         "/maps/0/bindings/0", "a part of a composite with no composite before it"},
        {"composite and part at once", edited("\"isPartOfComposite\": false", "\"isPartOfComposite\": true", 2),
         "/maps/0/bindings/1", "a binding cannot be a composite and part of one"},
        {"binding to an unknown action", edited("\"action\": \"Move\"", "\"action\": \"Run\""),
         "/maps/0/bindings/0/action", "no action named \"Run\""},
        {"part bound elsewhere than its composite",
         assetWith(vector2Action("Move", "a") + "," + vector2Action("Look", "b"),
                   R"({"id": "c", "path": "2DVector", "action": "Move", "isComposite": true},
                      {"id": "d", "name": "up", "path": "<Keyboard>/upArrow", "action": "Look",
                       "isPartOfComposite": true})"),
         "/maps/0/bindings/1/action", "the part is bound to \"Look\" but its composite to \"Move\""},
        {"two actions of one name", assetWith(vector2Action("Move", "a") + "," + vector2Action("Move", "b"), ""),
         "/maps/0/actions/1/name", "a second action named \"Move\""},
        {"duplicate id", edited("f3810c85-40fd-4696-80a4-f9d6bf4d06c7", "2830730e-8149-486a-a6d7-e456a54a62d4"),
         "/maps/0/bindings/3/id", "id \"2830730e-8149-486a-a6d7-e456a54a62d4\" is already used at /maps/0/bindings/2/id"},
        {"action processors", edited("\"processors\": \"\"", "\"processors\": \"stickDeadzone\""),
         "/maps/0/actions/0/processors", "processors are not supported"},
        {"binding interactions", edited("\"interactions\": \"\"", "\"interactions\": \"hold\"", 2),
         "/maps/0/bindings/0/interactions", "interactions are not supported"},
        {"button action", edited("\"type\": \"Value\"", "\"type\": \"Button\""), "/maps/0/actions/0/type",
         "action type \"Button\" is not supported"},
        {"composite with no parts",
         assetWith(vector2Action("Move", "a"), R"({"id": "b", "path": "2DVector", "action": "Move", "isComposite": true})"),
         "/maps/0/bindings/0", "a composite with no parts"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that the asset count checked at the end can only come from
        // this case's build.
        InputWorld app;
        try {
            game::PlayerControll controls(*app.world, c.text);
            ADD_FAILURE() << "built without an error";
        } catch (const engine::InputAssetError& e) {
            // An error about the whole text may have an empty place, which the table writes as
            // "/".
            EXPECT_EQ(e.place().empty() ? "/" : e.place(), c.place) << e.what();
            // Searching backwards from position 0 can only match at the very start, so this is a
            // prefix test: the rest of the message may be reworded without breaking the case.
            EXPECT_EQ(e.problem().rfind(c.problem, 0), 0u) << e.what();
            EXPECT_EQ(std::string(e.what()).rfind("PlayerControll asset: ", 0), 0u) << e.what();
        }
        // Stands after the try block, so it is checked whether or not the constructor threw. A
        // wrapper that was built by mistake has been destroyed by then.
        EXPECT_EQ(app.input().assetCount(), 0u) << "a half-built asset must not stay attached";
    }
}

}  // namespace
