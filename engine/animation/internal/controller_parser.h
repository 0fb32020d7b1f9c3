// Inside of the animation module: a controller file's JSON to a checked
// Controller. Every problem is a ContentError naming the file and the JSON
// path ("/layers/0/states/2/transitions/0/to: no state \"Runn\"").
#pragma once

#define PAWDO_INTERNAL_OF animation
#include "engine/internal_only.h"

#include <string>
#include <string_view>

#include "engine/animation/internal/controller.h"

namespace engine {

Controller parseControllerFile(const std::string& path, const std::string& name);
// The same from text already read; `file` names it in messages.
Controller parseControllerText(std::string_view text, const std::string& file, const std::string& name);

}  // namespace engine
