// A named set of actions and the bindings they read, inside an asset.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action.h"
#include "engine/input/input_binding.h"

namespace engine {

class InputActionAsset;

class InputActionMap {
public:
    // Checks and resolves the map's bindings; throws InputAssetError, placed
    // at `place` ("/maps/0") inside `source`.
    InputActionMap(InputActionAsset& asset, InputActionMapDefinition definition, const std::string& place,
                   const std::string& source);
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset& asset() const { return asset_; }
    const std::vector<InputBinding>& bindings() const { return bindings_; }
    std::vector<InputAction*> actions() const;

    InputAction* findAction(std::string_view name) const;
    // Throws InputAssetError when the map has no such action.
    InputAction& action(std::string_view name) const;

    // Whether any of its actions is enabled.
    bool enabled() const;
    void enable();
    void disable();
    void update();

private:
    InputActionAsset& asset_;
    std::string name_;
    std::string id_;
    std::string place_;
    std::vector<InputBinding> bindings_;
    std::vector<std::unique_ptr<InputAction>> actions_;
};

}  // namespace engine
