// Runs the operations a UI part has bound (a button's clicks, a scroll
// view's page notices), reporting a call whose object is gone.
#pragma once

#define PAWDO_INTERNAL_OF ui
#include "engine/internal_only.h"

#include <string_view>
#include <vector>

#include "engine/content/field_value.h"

namespace engine {

class SceneObject;

// `owner` is the object of the part, `what` names the part in the log line.
void runCalls(std::vector<BoundCall> calls, const SceneObject& owner, std::string_view what);

}  // namespace engine
