#include "game/home/mission_manager.h"

#include <optional>
#include <string>

#include "engine/content/component_registry.h"
#include "engine/save/save.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/core/scene_names.h"

namespace game {

void MissionManager::describe(engine::ClassBuilder<MissionManager>& d) {
    d.field("Simple", &MissionManager::Simple)
        .field("now", &MissionManager::now)
        .field("paneln", &MissionManager::paneln)
        .operation("ToMissionF", &MissionManager::ToMissionF)
        .operation("OnClickHome", &MissionManager::OnClickHome)
        .operation("PanelChange", &MissionManager::PanelChange);
}

namespace {

constexpr float kFadeSeconds = 0.75f;

constexpr engine::Colour kPassed{0.9f, 0.9f, 0.9f, 1};
constexpr engine::Colour kCurrent{0.5037736f, 1, 0.5814148f, 1};
constexpr engine::Colour kLocked{0.37f, 0.37f, 0.37f, 1};
// The digits: dark on the light tiles, light on the dark locked ones.
constexpr engine::Colour kDigitsOnLight{0.2f, 0.2f, 0.24f, 1};
constexpr engine::Colour kDigitsOnLocked{0.96f, 0.96f, 0.97f, 1};

// The background of pages 0, 1 and 2; any other page keeps its colour.
std::optional<engine::Colour> backgroundOfPage(std::int32_t page) {
    switch (page) {
        case 0: return engine::Colour{1, 1, 1, 1};
        case 1: return engine::Colour{0.423f, 0.8f, 0.83f, 1};
        case 2: return engine::Colour{0.84f, 0.42f, 0.75f, 1};
        default: return std::nullopt;
    }
}

// With now at 3, stages 0 to 2 are kPassed, stage 3 is kCurrent and stage 4 onwards is kLocked.
const engine::Colour& buttonColour(std::int32_t stage, std::int32_t now) {
    return stage < now ? kPassed : stage == now ? kCurrent : kLocked;
}

// Stages count from 0 but button names from 1: stage 0 is "S1" and stage 26 is "S27".
std::string buttonName(std::int32_t stage) { return "S" + std::to_string(stage + 1); }

}  // namespace

void MissionManager::onSceneStart() {
    notePage();
    now = world().store().readInt(keys::Now);
    for (std::int32_t i = 0; i < kButtons; ++i) colourButton(i);
}

// A button may carry a lock mark, a child named after it with "Lock"
// ("S2Lock"), shown while its stage is out of reach, and its number, a
// child named with "Number" ("S2Number"), drawn light on a locked tile.
void MissionManager::colourButton(std::int32_t stage) {
    const std::string name = buttonName(stage);
    engine::SceneObject* button = world().find(name);
    auto* image = button ? button->getComponent<engine::UiImage>() : nullptr;
    if (!image) {
        world().log().write("MissionManager: no stage button \"" + name + "\" with an image");
        return;
    }
    image->colour = buttonColour(stage, now);
    if (engine::SceneObject* lock = button->findChild(name + "Lock")) lock->setShown(stage > now);
    engine::SceneObject* number = button->findChild(name + "Number");
    if (auto* digits = number ? number->getComponent<engine::UiText>() : nullptr)
        digits->colour = stage > now ? kDigitsOnLocked : kDigitsOnLight;
}

void MissionManager::ToMissionF(std::int32_t f) {
    engine::SaveStore& store = world().store();
    BGMManager* sound = findBGMManager(world());
    // The stage equal to the saved progress may start: with 4 saved, 4 is accepted and 5 refused,
    // before anything is written.
    if (store.readInt(keys::Now) < f) {
        world().log().write("NotYet");
        if (sound) sound->Deny();
        else world().log().write("MissionManager: no sound manager \"BGMManager\" for the refusal sound");
        return;
    }
    // 1 marks a mission replay, where Play writes 0 for a normal run; mode and stage are both
    // stored before the fade begins.
    store.writeInt(keys::PorM, 1);
    store.writeInt(keys::Mission, f);
    if (sound) {
        sound->Pause();
        sound->PlayMission();
    } else {
        world().log().write("MissionManager: no sound manager \"BGMManager\" for the stage-start sound");
    }
    world().fadeToScene(std::string(scenes::SampleScene), kFadeSeconds);
}

void MissionManager::OnClickHome() {
    if (BGMManager* sound = findBGMManager(world())) sound->CloseSomething();
    else world().log().write("MissionManager: no sound manager \"BGMManager\" for the close sound");
    world().fadeToScene(std::string(scenes::Home), kFadeSeconds);
}

void MissionManager::PanelChange() {
    notePage();
    tintBackground();
}

void MissionManager::notePage() {
    // Without a scroll view paneln keeps its last value, and PanelChange still tints by that.
    if (!Simple) {
        world().log().write("MissionManager: \"Simple\" is not set to a paged scroll view");
        return;
    }
    paneln = Simple->currentPage();
    world().log().write(std::to_string(paneln));
}

void MissionManager::tintBackground() {
    engine::SceneObject* background = world().find("ImageBG");
    auto* image = background ? background->getComponent<engine::UiImage>() : nullptr;
    if (!image) {
        world().log().write("MissionManager: no background \"ImageBG\" with an image");
        return;
    }
    if (const std::optional<engine::Colour> colour = backgroundOfPage(paneln)) image->colour = *colour;
}

}  // namespace game
