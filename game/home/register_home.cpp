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
    registry.add<Play>("Play");
    registry.add<HomeManager>("HomeManager");
    registry.add<HomeController>("HomeController");
    registry.add<MenuLinks>("MenuLinks");
    registry.add<ButtonTexts>("ButtonTexts");
    registry.add<VibrationSwitch>("VibrationSwitch");
    registry.add<TutorialManager>("TutorialManager");
    registry.add<DataFolderText>("DataFolderText");
    registry.add<StagePiecePicture>("StagePiecePicture");
    registry.add<MissionManager>("MissionManager");
    registry.add<PageDots>("PageDots");
}

}  // namespace game
