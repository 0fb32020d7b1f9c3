#include "game/home/register_home.h"

#include "game/home/button_texts.h"
#include "game/home/data_folder_text.h"
#include "game/home/home_controller.h"
#include "game/home/home_manager.h"
#include "game/home/local_push_test.h"
#include "game/home/menu_links.h"
#include "game/home/mission_manager.h"
#include "game/home/page_dots.h"
#include "game/home/play.h"
#include "game/home/stage_piece_picture.h"
#include "game/home/tutorial_manager.h"
#include "game/home/vibration_switch.h"

namespace game {

void registerHomeClasses(engine::ComponentRegistry& registry) {
    registry.add<LocalPushTest>("LocalPushTest");
    registry.add<Play>("Play").operation("OnClickStart", &Play::OnClickStart);
    registry.add<HomeManager>("HomeManager").operation("OnClickHome", &HomeManager::OnClickHome);
    registry.add<HomeController>("HomeController")
        .operation("OpenSettings", &HomeController::OpenSettings)
        .operation("CloseSettings", &HomeController::CloseSettings)
        .operation("OpenPrivacy", &HomeController::OpenPrivacy)
        .operation("ClosePrivacy", &HomeController::ClosePrivacy)
        .operation("OpenMenu", &HomeController::OpenMenu)
        .operation("CloseMenu", &HomeController::CloseMenu)
        .operation("onClickAds", &HomeController::onClickAds)
        .operation("OnClickStage", &HomeController::OnClickStage)
        .operation("OnClickSkins", &HomeController::OnClickSkins)
        .operation("OnClickHaunting", &HomeController::OnClickHaunting);
    registry.add<MenuLinks>("MenuLinks")
        .operation("OnClickPractice", &MenuLinks::OnClickPractice)
        .operation("OnClickBall", &MenuLinks::OnClickBall);
    registry.add<ButtonTexts>("ButtonTexts")
        .field("PlayT", &ButtonTexts::PlayT)
        .field("MenuT", &ButtonTexts::MenuT)
        .field("SkinT", &ButtonTexts::SkinT)
        .field("StageT", &ButtonTexts::StageT)
        .field("HauntingT", &ButtonTexts::HauntingT);
    registry.add<VibrationSwitch>("VibrationSwitch")
        .operation("onVibrationOff", &VibrationSwitch::onVibrationOff)
        .operation("onVibrationOn", &VibrationSwitch::onVibrationOn);
    registry.add<TutorialManager>("TutorialManager")
        .field("PP1", &TutorialManager::PP1)
        .field("PP2", &TutorialManager::PP2)
        .operation("Next", &TutorialManager::Next)
        .operation("Back", &TutorialManager::Back)
        .operation("Close", &TutorialManager::Close);
    registry.add<DataFolderText>("DataFolderText").field("FolderT", &DataFolderText::FolderT);
    registry.add<StagePiecePicture>("StagePiecePicture")
        .field("pieces", &StagePiecePicture::pieces)
        .field("offsets", &StagePiecePicture::offsets)
        .field("wolfLook", &StagePiecePicture::wolfLook)
        .field("wolfAt", &StagePiecePicture::wolfAt);
    registry.add<MissionManager>("MissionManager")
        .field("Simple", &MissionManager::Simple)
        .field("now", &MissionManager::now)
        .field("paneln", &MissionManager::paneln)
        .operation("ToMissionF", &MissionManager::ToMissionF)
        .operation("OnClickHome", &MissionManager::OnClickHome)
        .operation("PanelChange", &MissionManager::PanelChange);
    registry.add<PageDots>("PageDots")
        .field("pages", &PageDots::pages)
        .field("dots", &PageDots::dots)
        .field("current", &PageDots::current)
        .field("other", &PageDots::other);
}

}  // namespace game
