// Stage objects that move their parent take it when their scene starts. One
// placed at the top of the tree has nothing to move: a content mistake,
// written once to the debug log with the class and the object's name.
#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

engine::ObjectRef takeParent(const engine::Component& component, std::string_view className);

}  // namespace game
