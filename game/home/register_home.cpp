#include "game/home/register_home.h"

#include "game/home/home_manager.h"
#include "game/home/local_push_test.h"
#include "game/home/play.h"

namespace game {

void registerHomeClasses(engine::ComponentRegistry& registry) {
    registry.add<LocalPushTest>("LocalPushTest");
    registry.add<Play>("Play").operation("OnClickStart", &Play::OnClickStart);
    registry.add<HomeManager>("HomeManager").operation("OnClickHome", &HomeManager::OnClickHome);
}

}  // namespace game
