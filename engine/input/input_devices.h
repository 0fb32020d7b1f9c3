// The devices the input actions read: the keyboard's arrow keys, a physical
// gamepad's left stick, the on-screen touch stick and a scripted device for
// tests and bots. The desktop build, the UI and tools write their state;
// actions read it whenever they are polled.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

// The layout a binding path names in angle brackets ("<Gamepad>/leftStick").
// Every device of a layout answers that layout's controls.
enum class DeviceLayout { Keyboard, Gamepad };

// The controls bindings can name, and what each reads.
enum class Control { LeftStick, UpArrow, DownArrow, LeftArrow, RightArrow };

enum class Arrow { Up, Down, Left, Right };

// A radial dead zone for a physical stick: lengths up to `min` read as 0
// (a resting stick is never quite centred), lengths from `max` on read as 1,
// and in between the length is rescaled so the value grows from 0.
struct StickDeadZone {
    float min = 0.125f;
    float max = 0.925f;
};

Vec2 applyDeadZone(Vec2 raw, const StickDeadZone& zone);
// A stick cannot report more than full deflection in any direction.
Vec2 clampToUnitCircle(Vec2 value);

class InputDevice {
public:
    InputDevice(std::string name, DeviceLayout layout) : name_(std::move(name)), layout_(layout) {}
    virtual ~InputDevice() = default;
    InputDevice(const InputDevice&) = delete;
    InputDevice& operator=(const InputDevice&) = delete;

    const std::string& name() const { return name_; }
    DeviceLayout layout() const { return layout_; }

    // What a control of this device's layout reads now; 0 for a control the
    // device does not have.
    virtual Vec2 readStick(Control) const { return Vec2(0.0f); }
    virtual float readButton(Control) const { return 0.0f; }

private:
    std::string name_;
    DeviceLayout layout_;
};

class Keyboard : public InputDevice {
public:
    Keyboard() : InputDevice("Keyboard", DeviceLayout::Keyboard) {}

    void setKey(Arrow key, bool down) { down_[index(key)] = down; }
    bool isDown(Arrow key) const { return down_[index(key)]; }
    void releaseAll() { down_ = {}; }

    float readButton(Control control) const override;

private:
    static std::size_t index(Arrow key) { return static_cast<std::size_t>(key); }
    std::array<bool, 4> down_{};
};

// A device of the gamepad layout: bindings read its left stick.
class StickDevice : public InputDevice {
public:
    explicit StickDevice(std::string name) : InputDevice(std::move(name), DeviceLayout::Gamepad) {}

    virtual Vec2 leftStick() const = 0;
    Vec2 readStick(Control control) const override {
        return control == Control::LeftStick ? leftStick() : Vec2(0.0f);
    }
};

// A physical game controller. Its raw stick is what the controller reports
// (each axis in [-1, 1]); bindings see it after the dead zone.
class Gamepad : public StickDevice {
public:
    Gamepad() : StickDevice("Gamepad") {}

    void setLeftStick(Vec2 raw) { raw_ = raw; }
    Vec2 rawLeftStick() const { return raw_; }
    void setDeadZone(const StickDeadZone& zone) { deadZone_ = zone; }
    const StickDeadZone& deadZone() const { return deadZone_; }

    Vec2 leftStick() const override { return applyDeadZone(raw_, deadZone_); }

private:
    Vec2 raw_{0.0f};
    StickDeadZone deadZone_;
};

// The on-screen touch stick, seen by bindings as a gamepad's left stick. The
// UI sets where the thumb is; released it reads exactly 0, so it needs no
// dead zone.
class VirtualStick : public StickDevice {
public:
    VirtualStick() : StickDevice("VirtualStick") {}

    void set(Vec2 value) { value_ = clampToUnitCircle(value); }
    void release() { value_ = Vec2(0.0f); }
    Vec2 leftStick() const override { return value_; }

private:
    Vec2 value_{0.0f};
};

// The stick that tests, bots and pawdo-sim hold: exact values, no noise.
class ScriptedDevice : public StickDevice {
public:
    ScriptedDevice() : StickDevice("Scripted") {}

    void setMove(Vec2 value) { move_ = clampToUnitCircle(value); }
    Vec2 move() const { return move_; }
    Vec2 leftStick() const override { return move_; }

private:
    Vec2 move_{0.0f};
};

using InputDeviceList = std::vector<const InputDevice*>;

// Every device the game knows, one of each.
class InputDevices {
public:
    Keyboard& keyboard() { return keyboard_; }
    Gamepad& gamepad() { return gamepad_; }
    VirtualStick& virtualStick() { return virtualStick_; }
    ScriptedDevice& scripted() { return scripted_; }
    const Keyboard& keyboard() const { return keyboard_; }
    const Gamepad& gamepad() const { return gamepad_; }
    const VirtualStick& virtualStick() const { return virtualStick_; }
    const ScriptedDevice& scripted() const { return scripted_; }

    // In the order bindings consider them (the first wins a tie).
    InputDeviceList all() const { return {&keyboard_, &gamepad_, &virtualStick_, &scripted_}; }

    // Nothing held: every key up, every stick centred.
    void releaseAll();

private:
    Keyboard keyboard_;
    Gamepad gamepad_;
    VirtualStick virtualStick_;
    ScriptedDevice scripted_;
};

}  // namespace engine
