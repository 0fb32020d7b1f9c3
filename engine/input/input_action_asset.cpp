/*
 * Builds the maps of an asset, keeps it attached to its input system while it lives, and passes
 * enabling, disabling and the tick down to the maps. The asset owns its maps, so pointers and
 * references from the lookups last only as long as it does. The input system must outlive the
 * asset, which reads its devices and detaches from it at the end.
 */
#include "engine/input/input_actions.h"

#include <algorithm>
#include <cassert>

#include "engine/input/input.h"
#include "engine/input/internal/input_asset_checks.h"
#include "engine/input/internal/input_asset_parser.h"

namespace engine {

std::unique_ptr<InputActionAsset> InputActionAsset::fromJson(std::string_view text, InputSystem& system,
                                                             std::string source) {
    // Parsed first, because the next line moves source away.
    InputActionAssetDefinition definition = parseInputAsset(text, source);
    return std::make_unique<InputActionAsset>(std::move(definition), system, std::move(source));
}

InputActionAsset::InputActionAsset(InputActionAssetDefinition definition, InputSystem& system, std::string source)
    : system_(system), name_(definition.name), source_(std::move(source)),
      controlSchemes_(std::move(definition.controlSchemes)) {
    // Runs before the loop moves the map definitions out. An exception here or in the loop skips
    // the destructor, so attaching comes last: the system never keeps a pointer to an asset that
    // failed to build.
    checkAssetNamesAndIds(definition, source_);
    for (std::size_t i = 0; i < definition.maps.size(); ++i)
        maps_.push_back(std::make_unique<InputActionMap>(*this, std::move(definition.maps[i]),
                                                         "/maps/" + std::to_string(i), source_));
    // Only a fully built asset is updated.
    system_.attach(*this);
}

InputActionAsset::~InputActionAsset() {
    // Handlers run while update() loops over maps_, so destroying the asset from one would free
    // the maps under that loop.
    assert(!updating_ && "an action's handler destroyed the asset that is sending to it");
    system_.detach(*this);
}

std::vector<InputActionMap*> InputActionAsset::actionMaps() const {
    std::vector<InputActionMap*> list;
    for (const auto& map : maps_) list.push_back(map.get());
    return list;
}

InputActionMap* InputActionAsset::findActionMap(std::string_view name) const {
    // Names must match exactly; the first match in definition order is returned.
    for (const auto& map : maps_)
        if (map->name() == name) return map.get();
    return nullptr;
}

InputActionMap& InputActionAsset::actionMap(std::string_view name) const {
    if (InputActionMap* found = findActionMap(name)) return *found;
    throw InputAssetError(source_, "/maps", "no action map named \"" + std::string(name) + "\"");
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> list;
    for (const auto& map : maps_)
        for (InputAction* action : map->actions()) list.push_back(action);
    return list;
}

// Compares asset addresses, so the same-named action of a second asset built from the same text
// does not count.
bool InputActionAsset::contains(const InputAction& action) const { return &action.actionMap().asset() == this; }

void InputActionAsset::enable() {
    for (const auto& map : maps_) map->enable();
}

void InputActionAsset::disable() {
    for (const auto& map : maps_) map->disable();
}

const InputDevices& InputActionAsset::inputDevices() const { return system_.devices(); }

void InputActionAsset::update() {
    updating_ = true;
    for (const auto& map : maps_) map->update();
    updating_ = false;
}

}  // namespace engine
