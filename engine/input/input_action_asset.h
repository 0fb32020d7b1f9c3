// An action asset: the action maps built from one asset text, the binding
// mask and device list that limit what drives them, and the control
// schemes the text declares. It reads the devices of the input system it
// was built for and is updated by it every tick while it lives.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action_map.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_binding_evaluation.h"
#include "engine/input/input_devices.h"

namespace engine {

class InputSystem;

class InputActionAsset {
public:
    // Builds an asset from its text form (JSON). A broken text throws
    // InputAssetError naming `source`, the place in the text and the problem.
    static std::unique_ptr<InputActionAsset> fromJson(std::string_view text, InputSystem& system, std::string source);

    InputActionAsset(InputActionAssetDefinition definition, InputSystem& system, std::string source);
    ~InputActionAsset();
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    const std::string& name() const { return name_; }
    // What error messages name the asset by (where its text came from).
    const std::string& source() const { return source_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return controlSchemes_; }

    std::vector<InputActionMap*> actionMaps() const;
    InputActionMap* findActionMap(std::string_view name) const;
    // Throws InputAssetError when the asset has no such map.
    InputActionMap& actionMap(std::string_view name) const;
    // Every action of every map, map by map.
    std::vector<InputAction*> actions() const;
    bool contains(const InputAction& action) const;

    void enable();
    void disable();

    // None: every binding may drive its action.
    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    void setBindingMask(std::optional<InputBinding> mask) { bindingMask_ = std::move(mask); }
    // None: every device may drive the actions.
    const std::optional<InputDeviceList>& devices() const { return devices_; }
    void setDevices(std::optional<InputDeviceList> devices) { devices_ = std::move(devices); }

    const InputDevices& inputDevices() const;
    // The input system's tick: phases and notifications of every action.
    void update();

private:
    InputSystem& system_;
    std::string name_;
    std::string source_;
    std::vector<InputControlScheme> controlSchemes_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::optional<InputBinding> bindingMask_;
    std::optional<InputDeviceList> devices_;
    bool updating_ = false;
};

}  // namespace engine
