// Binding paths: "<Layout>/control" names one control on every device of
// that layout, so "<Gamepad>/leftStick" reads the gamepad, the on-screen
// stick and the scripted stick alike.
#pragma once

#define PAWDO_INTERNAL_OF input
#include "engine/internal_only.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input_devices.h"

namespace engine {

// A stick gives a 2D value; a button gives 0 to 1.
enum class ControlKind { Stick, Button };

struct ControlPath {
    DeviceLayout layout;
    Control control;
    ControlKind kind;
};

// The control a path names, or none with `problem` saying what is wrong.
std::optional<ControlPath> parseControlPath(std::string_view path, std::string& problem);

}  // namespace engine
