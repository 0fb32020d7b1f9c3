// Controller: the tower count. Every broken tower moves the counter on; the
// last one removes the wall in front of the goal.
#include <string>

#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/stage/controller.h"

namespace game {

// The count is of the towers tagged when the scene started, broken ones
// included; a stage without towers keeps its wall.
void Controller::BreakTower() {
    BrokenCount += 1;
    const std::size_t towers = TowerList.size();
    if (ZanTower) ZanTower->text = std::to_string(BrokenCount) + "/" + std::to_string(towers);
    if (towers != static_cast<std::size_t>(BrokenCount)) return;
    logLine("All Broken");
    if (engine::SceneObject* wall = findObject("GoalWall")) world().destroy(*wall);
    tellSound(&BGMManager::BreakAll);
}

}  // namespace game
