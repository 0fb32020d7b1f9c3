#include "game/home/tutorial_manager.h"

#include <string>

#include "engine/world/world.h"

namespace game {

void TutorialManager::onSceneStart() {
    show(PP1, "PP1", true);
    show(PP2, "PP2", false);
}

void TutorialManager::Next() {
    show(PP1, "PP1", false);
    show(PP2, "PP2", true);
}

void TutorialManager::Back() {
    show(PP1, "PP1", true);
    show(PP2, "PP2", false);
}

void TutorialManager::Close() {
    show(PP1, "PP1", false);
    show(PP2, "PP2", false);
}

void TutorialManager::show(const engine::ObjectRef& page, const char* field, bool shown) {
    if (engine::SceneObject* object = page.get()) object->setShown(shown);
    else world().log().write(std::string("TutorialManager: no page set for ") + field);
}

}  // namespace game
