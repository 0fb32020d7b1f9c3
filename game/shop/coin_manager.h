// The coin display on the scene object "Coins": its UI text shows the
// wallet (the save key "Coins") when the scene starts and again whenever a
// component that changed the wallet asks.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace engine {
class World;
}

namespace game {

class CoinManager : public engine::Component {
public:
    static void describe(engine::ClassBuilder<CoinManager>& d);

    void onSceneStart() override;
    void ChangeCoins();
};

// The coin display of the scene, or none (the caller reports it).
CoinManager* findCoinManager(engine::World& world);

// Shows the wallet again on the display "Coins", or writes a debug line
// naming `caller` when the scene has none.
void refreshCoins(engine::World& world, const char* caller);

}  // namespace game
