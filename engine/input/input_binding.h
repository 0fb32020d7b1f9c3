// An action asset's plain data as its text form writes it: bindings, control
// schemes, and the definitions of actions and maps before they are built.
#pragma once

#include <string>
#include <vector>

namespace engine {

struct InputBinding {
    std::string name;
    std::string id;
    std::string path;
    std::string interactions;
    std::string processors;
    std::string groups;  // binding groups, separated by ';'
    std::string action;
    bool isComposite = false;
    bool isPartOfComposite = false;
};

// A binding mask keeps the bindings whose path equals the mask's path (when
// it has one) and that share a group with the mask's groups (when it has any).
bool matchesBindingMask(const InputBinding& binding, const InputBinding& mask);

struct InputDeviceRequirement {
    std::string devicePath;
    bool isOptional = false;
    bool isOR = false;
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<InputDeviceRequirement> devices;
};

struct InputActionDefinition {
    std::string name;
    std::string type;
    std::string id;
    std::string expectedControlType;
    std::string processors;
    std::string interactions;
};

struct InputActionMapDefinition {
    std::string name;
    std::string id;
    std::vector<InputActionDefinition> actions;
    std::vector<InputBinding> bindings;
};

struct InputActionAssetDefinition {
    std::string name;
    std::vector<InputActionMapDefinition> maps;
    std::vector<InputControlScheme> controlSchemes;
};

}  // namespace engine
