#include "game/home/tutorial_manager.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace game {

void TutorialManager::describe(engine::ClassBuilder<TutorialManager>& d) {
    d.field("PP1", &TutorialManager::PP1)
        .field("PP2", &TutorialManager::PP2)
        .operation("Next", &TutorialManager::Next)
        .operation("Back", &TutorialManager::Back)
        .operation("Close", &TutorialManager::Close);
}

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
