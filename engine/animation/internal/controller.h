// An animator controller as plain data, the way its content file
// (content/animators/NAME.json) describes it: parameters, and per layer the
// states (named by their clip) with the transitions between them. Parsed
// once, shared read-only by every animator that names it.
//
//   { "parameters": [ { "name": "isRun", "type": "bool" },        // bool | int | trigger,
//                     { "name": "IsOpen", "type": "int", "default": 0 } ],  // optional default
//     "layers": [ { "name": "Base",                                // optional
//       "states": [                                                // the first one starts
//         { "clip": "Idle", "length": 2.0, "loop": true,           // seconds; loop optional
//           "pose": { "offset": [0, -240], "scale": 0.85, "alpha": 0,   // all optional
//                     "position": [0, 6, 0], "rotation": [0, 90, 0] },
//           "transitions": [ { "to": "Run", "duration": 0.15, "exitTime": 1.0,
//                              "when": [ { "param": "isRun", "equals": true } ] } ] } ],
//       "anyState": [ { "to": "Fall", "toSelf": false, "when": [ ... ] } ] } ] }
//
// Conditions: a bool `equals` true/false; an int `equals`, `notEquals`,
// `greater` or `less` an integer; a trigger is named alone. All of a
// transition's conditions must hold; a transition needs at least one, or
// (not from any state) an exit time.
#pragma once

#define PAWDO_INTERNAL_OF animation
#include "engine/internal_only.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/pose.h"

namespace engine {

enum class ParameterType { Bool, Int, Trigger };

// How messages name a parameter's type: "a bool", "an integer", "a trigger".
inline const char* parameterTypeName(ParameterType type) {
    switch (type) {
        case ParameterType::Bool: return "a bool";
        case ParameterType::Int: return "an integer";
        case ParameterType::Trigger: return "a trigger";
    }
    return "?";
}

struct ParameterDef {
    std::string name;
    ParameterType type = ParameterType::Bool;
    std::int32_t defaultValue = 0;  // bools as 0/1; triggers start unset
};

enum class Comparison { Equals, NotEquals, Greater, Less, TriggerSet };

// One test on one parameter; the parameter's type was checked when parsed.
struct Condition {
    std::size_t parameter = 0;  // index into Controller::parameters
    Comparison comparison = Comparison::TriggerSet;
    std::int32_t value = 0;     // bools as 0/1
};

struct Transition {
    std::size_t target = 0;  // index into the layer's states
    std::vector<Condition> conditions;  // all must hold
    // Normalized time of the source state from which the transition may fire.
    std::optional<float> exitTime;
    float duration = 0;  // seconds over which the pose blends into the target
    bool toSelf = false; // any-state only: may it restart the state that plays
};

struct StateDef {
    std::string clip;
    float length = 0;  // seconds
    bool loop = false;
    Pose pose;
    std::vector<Transition> transitions;
};

struct LayerDef {
    std::string name;
    std::vector<StateDef> states;      // the first is where the layer starts
    std::vector<Transition> anyState;   // tried before the playing state's own
};

struct Controller {
    std::string name;
    std::string file;
    std::vector<ParameterDef> parameters;
    std::vector<LayerDef> layers;
    bool drivesTransform = false;  // some state gives a position or rotation

    std::optional<std::size_t> findParameter(std::string_view parameterName) const {
        for (std::size_t i = 0; i < parameters.size(); ++i)
            if (parameters[i].name == parameterName) return i;
        return std::nullopt;
    }
};

}  // namespace engine
