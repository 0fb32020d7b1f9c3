// The move action's asset, in the input facility's text form: one map
// "Player" with one 2D action "Move", bound to a gamepad's left stick and to
// the four arrow keys as a 2D vector. The on-screen stick arrives as a
// gamepad's left stick.
#pragma once

#include <string_view>

namespace game {

// Supplies the text that PlayerControll's one-argument constructor parses at run time, so a
// mistake in it shows up when a wrapper is built, not when the code is compiled. The map name
// "Player" and the action name "Move" must stay equal to the strings that constructor looks up.
// Each binding names its action by that same text, so renaming the action means changing every
// binding too. The "2DVector" entry is the composite, and the four entries after it are its parts,
// named for the direction each key gives; keep them together and in that order. The raw string
// ends at its json delimiter, so quotes inside need no escaping.
inline constexpr std::string_view kPlayerControllAsset = R"json({
    "name": "PlayerControll",
    "maps": [
        {
            "name": "Player",
            "id": "659b89eb-3db7-41fc-b2a9-59be092ad4f1",
            "actions": [
                {
                    "name": "Move",
                    "type": "Value",
                    "id": "ee5fb4fd-5cf0-4840-99a8-3043d24f2564",
                    "expectedControlType": "Vector2",
                    "processors": "",
                    "interactions": ""
                }
            ],
            "bindings": [
                {
                    "name": "",
                    "id": "323075ec-2769-455b-af33-4b16e3476c7f",
                    "path": "<Gamepad>/leftStick",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": false
                },
                {
                    "name": "2D Vector",
                    "id": "7f0881ed-ed08-4d17-a91e-9204e34f78f3",
                    "path": "2DVector",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": true,
                    "isPartOfComposite": false
                },
                {
                    "name": "up",
                    "id": "2830730e-8149-486a-a6d7-e456a54a62d4",
                    "path": "<Keyboard>/upArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "down",
                    "id": "f3810c85-40fd-4696-80a4-f9d6bf4d06c7",
                    "path": "<Keyboard>/downArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "left",
                    "id": "1b0ecaf2-a8c4-4a49-bd98-7c2476695e2d",
                    "path": "<Keyboard>/leftArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                },
                {
                    "name": "right",
                    "id": "b213f0fa-6db5-4d83-92be-663eecd43349",
                    "path": "<Keyboard>/rightArrow",
                    "interactions": "",
                    "processors": "",
                    "groups": "",
                    "action": "Move",
                    "isComposite": false,
                    "isPartOfComposite": true
                }
            ]
        }
    ],
    "controlSchemes": []
})json";

}  // namespace game
