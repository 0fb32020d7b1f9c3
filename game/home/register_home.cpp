#include "game/home/register_home.h"

#include "game/home/home_controller.h"
#include "game/home/home_manager.h"
#include "game/home/local_push_test.h"
#include "game/home/mission_manager.h"
#include "game/home/page_dots.h"
#include "game/home/play.h"

namespace game {

void registerHomeClasses(engine::ComponentRegistry& registry) {
    registry.add<LocalPushTest>("LocalPushTest");
    registry.add<Play>("Play").operation("OnClickStart", &Play::OnClickStart);
    registry.add<HomeManager>("HomeManager").operation("OnClickHome", &HomeManager::OnClickHome);
    registry.add<HomeController>("HomeController").operation("OnClickStage", &HomeController::OnClickStage);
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
