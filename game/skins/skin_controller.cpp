#include "game/skins/skin_controller.h"

#include "engine/content/component_registry.h"

namespace game {

void SkinController::describe(engine::ClassBuilder<SkinController>& d) {
    d.field("Settings", &SkinController::Settings)
        .field("SettingsAnim", &SkinController::SettingsAnim)
        .field("HomePanel", &SkinController::HomePanel)
        .field("HomePanelAnim", &SkinController::HomePanelAnim)
        .field("PrivacyPolicy", &SkinController::PrivacyPolicy)
        .field("PrivacyPolicyAnim", &SkinController::PrivacyPolicyAnim)
        .field("Menu", &SkinController::Menu)
        .field("MenuAnim", &SkinController::MenuAnim);
}

}  // namespace game
