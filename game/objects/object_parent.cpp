/*
 * Looks up the component's parent and, when there is none, returns an empty reference after the
 * log line, which MoveWall and RotateWall take as nothing to move.
 */
#include "game/objects/object_parent.h"

#include <string>

#include "engine/world/world.h"

namespace game {

engine::ObjectRef takeParent(const engine::Component& component, std::string_view className) {
    engine::SceneObject* parent = component.object().parent();
    if (parent) return parent->ref();
    component.world().log().write(std::string(className) + " on \"" + component.object().name() +
                                  "\": no parent to move");
    return {};
}

}  // namespace game
