#include "game/shop/coin_manager.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/save/save.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"

namespace game {

void CoinManager::describe(engine::ClassBuilder<CoinManager>& d) {
    d.operation("ChangeCoins", &CoinManager::ChangeCoins);
}

void CoinManager::onSceneStart() { ChangeCoins(); }

void CoinManager::ChangeCoins() {
    engine::UiText* text = object().getComponent<engine::UiText>();
    if (!text) {
        world().log().write("CoinManager: \"" + object().name() + "\" has no UI text to show the coins");
        return;
    }
    text->text = std::to_string(world().store().readInt(keys::Coins));
}

// Null both when the object is absent and when it has no CoinManager.
CoinManager* findCoinManager(engine::World& world) {
    engine::SceneObject* coins = world.find("Coins");
    return coins ? coins->getComponent<CoinManager>() : nullptr;
}

void refreshCoins(engine::World& world, const char* caller) {
    if (CoinManager* display = findCoinManager(world)) display->ChangeCoins();
    else world.log().write(std::string(caller) + ": no coin display \"Coins\" to refresh");
}

}  // namespace game
