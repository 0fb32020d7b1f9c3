// Controller: the stamina display, the results panel's three phrases and
// the lookups every step shares. A screen object missing from the scene is
// reported once, when the scene starts; the steps that would touch it later
// leave it out.
#include <string>

#include "engine/save/save_store.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/stage_advance.h"
#include "game/stage/controller.h"

namespace game {

// --- the stamina display ---

// Stamina below 0 (hurt past the end) reads as 0.
void Controller::showHp() { showStaminaText(hp <= 0 ? "0" : std::to_string(hp)); }

void Controller::showStaminaText(const std::string& text) {
    if (Stamina) Stamina->text = text;
}

// The number and its ring always change colour together.
void Controller::setStaminaColour(const engine::Colour& colour) {
    if (Stamina) Stamina->colour = colour;
    if (Sring) Sring->colour = colour;
}

void Controller::setRingSide(float side) {
    if (!Sring) return;
    if (auto* rect = Sring->object().getComponent<engine::UiRect>()) rect->size = engine::Vec2(side, side);
}

// --- the results panel: "ClearFail" with "Clear" or "Fail" ---

void Controller::showResultsAsCleared() {
    setShown(ClearFail, true);
    setShown(Clear, true);
    setShown(Fail, false);
}

void Controller::showResultsAsFailed() {
    setShown(ClearFail, true);
    setShown(Fail, true);
    setShown(Clear, false);
}

void Controller::hideResults() {
    setShown(ClearFail, false);
    setShown(Clear, false);
    setShown(Fail, false);
}

void Controller::setShown(const engine::ObjectRef& object, bool shown) {
    if (object) object->setShown(shown);
}

// --- lookups ---

engine::SceneObject* Controller::findObject(std::string_view name) {
    engine::SceneObject* found = world().find(name);
    if (!found) report("no shown scene object \"" + std::string(name) + "\"");
    return found;
}

engine::ObjectRef Controller::refOf(std::string_view name) {
    engine::SceneObject* found = findObject(name);
    return found ? found->ref() : engine::ObjectRef();
}

engine::ComponentRef<engine::UiText> Controller::findText(std::string_view name) {
    engine::SceneObject* found = findObject(name);
    engine::UiText* text = found ? found->getComponent<engine::UiText>() : nullptr;
    if (found && !text) report("scene object \"" + std::string(name) + "\" has no UiText");
    return engine::ComponentRef<engine::UiText>(text);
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

void Controller::report(const std::string& problem) {
    world().log().write("Controller on \"" + object().name() + "\": " + problem);
}

}  // namespace game
