// Turns a map's bindings, as the text lists them, into what each action
// reads: controls bound directly, and 2D vector composites made of four
// directional buttons. Checks what the bindings mean and refuses anything
// this engine cannot evaluate, so a broken asset fails when it is built.
#pragma once

#define PAWDO_INTERNAL_OF input
#include "engine/internal_only.h"

#include <string>
#include <variant>
#include <vector>

#include "engine/input/input_actions.h"
#include "engine/input/internal/input_control_path.h"

namespace engine {

// A binding straight to a control (a stick for a 2D action).
struct BoundControl {
    std::size_t binding;  // index in the map's bindings
    ControlPath path;
};

enum class CompositeDirection { Up, Down, Left, Right };

struct CompositePart {
    std::size_t binding;
    CompositeDirection direction;
    ControlPath path;
};

// "2DVector": (right - left, up - down) from its parts, normalised.
struct BoundComposite {
    std::size_t binding;
    std::vector<CompositePart> parts;
};

using ActionBinding = std::variant<BoundControl, BoundComposite>;

// What one action reads: its resolved bindings, in the map's order.
struct ActionBindings {
    std::vector<ActionBinding> list;
};

// Checks the map's actions and bindings; the result has one list per
// action, in the order of the map's actions. Throws InputAssetError.
std::vector<std::vector<ActionBinding>> resolveBindings(const InputActionMapDefinition& map,
                                                        const std::string& mapPlace, const std::string& source);

}  // namespace engine
