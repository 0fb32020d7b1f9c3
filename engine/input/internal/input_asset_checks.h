// Asset-wide checks of an action asset's definition: names that lookups
// rely on are given and unique, and every id is given and unique.
#pragma once

#define PAWDO_INTERNAL_OF input
#include "engine/internal_only.h"

#include <string>

#include "engine/input/input_actions.h"

namespace engine {

// Throws InputAssetError at the first problem.
void checkAssetNamesAndIds(const InputActionAssetDefinition& asset, const std::string& source);

}  // namespace engine
