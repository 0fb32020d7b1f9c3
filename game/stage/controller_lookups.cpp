// Controller: the lookups every step shares. A screen object missing from
// the scene is reported once, when the scene starts; the steps that would
// touch it later leave it out.
#include <string>

#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/stage_advance.h"
#include "game/stage/controller.h"
#include "game/stage/screen_lookups.h"

namespace game {

// --- lookups ---

engine::SceneObject* Controller::findObject(std::string_view name) {
    return findScreenObject(world(), name, reporter());
}

engine::ObjectRef Controller::refOf(std::string_view name) { return findScreenRef(world(), name, reporter()); }

engine::ComponentRef<engine::UiText> Controller::findText(std::string_view name) {
    return findScreenText(world(), name, reporter());
}

// Found anew at every use, as the sound manager may be replaced with a scene.
void Controller::tellSound(void (BGMManager::*operation)()) {
    if (BGMManager* sound = findBGMManager(world())) {
        (sound->*operation)();
        return;
    }
    if (soundManagerMissingReported_) return;
    soundManagerMissingReported_ = true;
    report("no sound manager \"BGMManager\"; the stage plays without sound");
}

void Controller::setAnimatorFlag(const char* name, bool value) {
    if (animCon) animCon->SetBool(name, value);
}

bool Controller::deviceIsJapanese() const { return world().device().language == engine::Language::Japanese; }

std::int32_t Controller::playedStage() const { return game::playedStage(world().store()); }

void Controller::logLine(std::string_view line) { world().log().write(line); }

ReportProblem Controller::reporter() {
    return [this](const std::string& problem) { report(problem); };
}

void Controller::report(const std::string& problem) {
    world().log().write("Controller on \"" + object().name() + "\": " + problem);
}

}  // namespace game
