#include "game/skins/register_skins.h"

#include "game/skins/selection_mark.h"
#include "game/skins/skin_controller.h"
#include "game/skins/skin_manager.h"
#include "game/skins/skins_texts.h"
#include "game/skins/wolf_celebration.h"
#include "game/skins/wolf_price_tags.h"

namespace game {

namespace {

void registerSkinManager(engine::ComponentRegistry& registry) {
    registry.add<SkinManager>("SkinManager")
        .field("Simple", &SkinManager::Simple)
        .field("skin", &SkinManager::skin)
        .field("Skins", &SkinManager::Skins)
        .field("SpeedList", &SkinManager::SpeedList)
        .field("PowerList", &SkinManager::PowerList)
        .field("LifeList", &SkinManager::LifeList)
        .field("LevelList", &SkinManager::LevelList)
        .field("paneln", &SkinManager::paneln)
        .operation("PanelChange", &SkinManager::PanelChange)
        .operation("LevelDisp", &SkinManager::LevelDisp)
        .operation("OnSetCheck", &SkinManager::OnSetCheck)
        .operation("OpenBuyPanel", &SkinManager::OpenBuyPanel)
        .operation("NotNow", &SkinManager::NotNow)
        .operation("GetWolf", &SkinManager::GetWolf)
        .operation("OpenLUPanel", &SkinManager::OpenLUPanel)
        .operation("CheckMax", &SkinManager::CheckMax)
        .operation("NotNowLU", &SkinManager::NotNowLU)
        .operation("LUWolf", &SkinManager::LUWolf)
        .operation("onClickAds", &SkinManager::onClickAds)
        .operation("OnClickHome", &SkinManager::OnClickHome);
}

}  // namespace

void registerSkinsClasses(engine::ComponentRegistry& registry) {
    registerSkinManager(registry);
    registry.add<SkinsTexts>("SkinsTexts")
        .field("C1T", &SkinsTexts::C1T)
        .field("C2T", &SkinsTexts::C2T)
        .field("C3T", &SkinsTexts::C3T)
        .field("C4T", &SkinsTexts::C4T)
        .field("C5T", &SkinsTexts::C5T)
        .field("C6T", &SkinsTexts::C6T)
        .field("C7T", &SkinsTexts::C7T)
        .field("C8T", &SkinsTexts::C8T)
        .field("C9T", &SkinsTexts::C9T);
    registry.add<SkinController>("SkinController")
        .field("Settings", &SkinController::Settings)
        .field("SettingsAnim", &SkinController::SettingsAnim)
        .field("HomePanel", &SkinController::HomePanel)
        .field("HomePanelAnim", &SkinController::HomePanelAnim)
        .field("PrivacyPolicy", &SkinController::PrivacyPolicy)
        .field("PrivacyPolicyAnim", &SkinController::PrivacyPolicyAnim)
        .field("Menu", &SkinController::Menu)
        .field("MenuAnim", &SkinController::MenuAnim);
    registry.add<WolfPriceTags>("WolfPriceTags").field("tags", &WolfPriceTags::tags);
    registry.add<SelectionMark>("SelectionMark").field("label", &SelectionMark::label).field("dot", &SelectionMark::dot);
    registry.add<WolfCelebration>("WolfCelebration")
        .field("banner", &WolfCelebration::banner)
        .field("wolf", &WolfCelebration::wolf)
        .field("bannerSeconds", &WolfCelebration::bannerSeconds);
}

}  // namespace game
