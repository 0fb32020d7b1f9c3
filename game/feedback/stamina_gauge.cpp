/*
 * Fills the ring image each frame with the wolf's hp divided by a life stat read from the save at
 * scene start. The wolf is looked up anew each frame; if it is absent or carries neither
 * controller, the fill stays as it was.
 */
#include "game/feedback/stamina_gauge.h"

#include <algorithm>

#include "engine/save/save.h"
#include "engine/ui/ui_image.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/hunting/haunting_controller.h"
#include "game/stage/controller.h"

namespace game {

float StaminaGauge::share(std::int32_t hp, std::int32_t life) {
    // Dividing by a life of 0 or less would be meaningless, so any stamina above 0 counts as full.
    if (life <= 0) return hp > 0 ? 1.0f : 0.0f;
    // An hp of 30 with a life of 120 gives 0.25; an hp of 150 is held at 1.
    return std::clamp(static_cast<float>(hp) / static_cast<float>(life), 0.0f, 1.0f);
}

void StaminaGauge::onSceneStart() {
    const engine::SaveStore& store = world().store();
    // The saved Skin number picks which wolf's Life key is read.
    life_ = store.readInt(keys::wolfKey(keys::Life, store.readInt(keys::Skin)));
}

// The stage's controller or the hunt's, whichever the wolf carries.
std::optional<std::int32_t> StaminaGauge::stamina() const {
    engine::SceneObject* wolf = world().find("Wolf");
    if (!wolf) return std::nullopt;
    if (const auto* stage = wolf->getComponent<Controller>()) return stage->hp;
    if (const auto* hunt = wolf->getComponent<HauntingController>()) return hunt->hp;
    return std::nullopt;
}

void StaminaGauge::onFrame() {
    auto* ring = object().getComponent<engine::UiImage>();
    const std::optional<std::int32_t> hp = stamina();
    if (ring && hp) ring->fillAmount = share(*hp, life_);
}

}  // namespace game
