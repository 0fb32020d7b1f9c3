/*
 * Builds a map's actions from its definition and passes enabling, disabling and the per-tick
 * update on to them. The constructor has the bindings checked and resolved, then gives each action
 * the list resolved for it; later lookups scan the actions by name. No enabled state is stored
 * here, so enabled() is worked out from the actions at each call.
 */
#include "engine/input/input_actions.h"

#include "engine/input/input.h"
#include "engine/input/internal/input_binding_resolver.h"

namespace engine {

InputActionMap::InputActionMap(InputActionAsset& asset, InputActionMapDefinition definition, const std::string& place,
                               const std::string& source)
    : asset_(asset), name_(definition.name), id_(definition.id), place_(place) {
    // Has to run before the moves below empty the definition it reads. resolved[i] holds the
    // bindings of definition.actions[i].
    std::vector<std::vector<ActionBinding>> resolved = resolveBindings(definition, place, source);
    // The order must stay as it was, since resolved bindings refer to this list by index.
    bindings_ = std::move(definition.bindings);
    for (std::size_t i = 0; i < definition.actions.size(); ++i)
        actions_.push_back(std::make_unique<InputAction>(*this, std::move(definition.actions[i]), std::make_unique<const ActionBindings>(ActionBindings{std::move(resolved[i])})));
}

std::vector<InputAction*> InputActionMap::actions() const {
    std::vector<InputAction*> list;
    for (const auto& action : actions_) list.push_back(action.get());
    return list;
}

InputAction* InputActionMap::findAction(std::string_view name) const {
    for (const auto& action : actions_)
        if (action->name() == name) return action.get();
    return nullptr;
}

InputAction& InputActionMap::action(std::string_view name) const {
    if (InputAction* found = findAction(name)) return *found;
    throw InputAssetError(asset_.source(), place_ + "/actions",
                          "action map \"" + name_ + "\" has no action named \"" + std::string(name) + "\"");
}

// A map without actions reports false, even after enable().
bool InputActionMap::enabled() const {
    for (const auto& action : actions_)
        if (action->enabled()) return true;
    return false;
}

void InputActionMap::enable() {
    for (const auto& action : actions_) action->enable();
}

void InputActionMap::disable() {
    for (const auto& action : actions_) action->disable();
}

void InputActionMap::update() {
    for (const auto& action : actions_) action->update();
}

}  // namespace engine
