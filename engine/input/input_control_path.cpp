/*
 * Turns a binding path into the layout, control and kind that bindings read. The text is cut at
 * the first ">/"; the left part is looked up in the layout table, then the right part in the
 * control table. Each failure writes its own message to the caller's string and gives no value,
 * while success leaves that string untouched.
 */
#include "engine/input/internal/input_control_path.h"

#include <array>

namespace engine {

namespace {

struct LayoutName {
    std::string_view name;
    DeviceLayout layout;
};

struct ControlName {
    DeviceLayout layout;
    std::string_view name;
    Control control;
    ControlKind kind;
};

constexpr std::array kLayouts = {
    LayoutName{"Keyboard", DeviceLayout::Keyboard},
    LayoutName{"Gamepad", DeviceLayout::Gamepad},
};

// A row matches on layout and name together, so "<Keyboard>/leftStick" is refused although both
// names exist.
constexpr std::array kControls = {
    ControlName{DeviceLayout::Gamepad, "leftStick", Control::LeftStick, ControlKind::Stick},
    ControlName{DeviceLayout::Keyboard, "upArrow", Control::UpArrow, ControlKind::Button},
    ControlName{DeviceLayout::Keyboard, "downArrow", Control::DownArrow, ControlKind::Button},
    ControlName{DeviceLayout::Keyboard, "leftArrow", Control::LeftArrow, ControlKind::Button},
    ControlName{DeviceLayout::Keyboard, "rightArrow", Control::RightArrow, ControlKind::Button},
};

}  // namespace

std::optional<ControlPath> parseControlPath(std::string_view path, std::string& problem) {
    const std::size_t close = path.find(">/");
    if (path.empty() || path.front() != '<' || close == std::string_view::npos) {
        problem = "\"" + std::string(path) + "\" is not a binding path (expected \"<Layout>/control\")";
        return std::nullopt;
    }
    // In "<Gamepad>/leftStick" close is 8, so the layout is the 7 characters from index 1 and the
    // control starts at index 10. The '<' check above means close is at least 1, so close - 1
    // cannot wrap round.
    const std::string_view layoutName = path.substr(1, close - 1);
    const std::string_view controlName = path.substr(close + 2);
    const LayoutName* layout = nullptr;
    for (const LayoutName& candidate : kLayouts)
        if (candidate.name == layoutName) layout = &candidate;
    if (!layout) {
        problem = "unknown device layout \"<" + std::string(layoutName) + ">\" (expected <Gamepad> or <Keyboard>)";
        return std::nullopt;
    }
    for (const ControlName& candidate : kControls)
        if (candidate.layout == layout->layout && candidate.name == controlName)
            return ControlPath{candidate.layout, candidate.control, candidate.kind};
    problem = "<" + std::string(layoutName) + "> has no control \"" + std::string(controlName) + "\"";
    return std::nullopt;
}

}  // namespace engine
