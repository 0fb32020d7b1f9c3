// Reads an action asset's text form (JSON) into its plain definition. Only
// the form is checked here (syntax, fields, types); what the bindings mean
// is checked when the asset is built.
#pragma once

#define PAWDO_INTERNAL_OF input
#include "engine/internal_only.h"

#include <string>
#include <string_view>

#include "engine/input/input_actions.h"

namespace engine {

// Throws InputAssetError naming `source`, the JSON path and the problem.
InputActionAssetDefinition parseInputAsset(std::string_view text, const std::string& source);

}  // namespace engine
