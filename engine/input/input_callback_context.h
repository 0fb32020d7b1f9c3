// What an action's notification hands its handlers: the action, the phase
// it has just entered and its value at that moment.
#pragma once

#include "engine/math/math.h"

namespace engine {

class InputAction;

// Disabled -> (enable) Waiting -> (actuated) Started -> Performed (again at
// every change of value) -> (released, or disabled while held) Canceled ->
// Waiting.
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

struct InputCallbackContext {
    InputAction* action = nullptr;
    InputActionPhase phase = InputActionPhase::Disabled;
    Vec2 value{0.0f};

    Vec2 readValue() const { return value; }
    bool started() const { return phase == InputActionPhase::Started; }
    bool performed() const { return phase == InputActionPhase::Performed; }
    bool canceled() const { return phase == InputActionPhase::Canceled; }
};

}  // namespace engine
