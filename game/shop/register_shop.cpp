#include "game/shop/register_shop.h"

#include "game/shop/coin_manager.h"
#include "game/shop/coin_reward.h"
#include "game/shop/daily_reward.h"
#include "game/shop/daily_run.h"

namespace game {

void registerShopClasses(engine::ComponentRegistry& registry) {
    registry.add<CoinManager>("CoinManager");
    registry.add<CoinReward>("CoinReward");
    registry.add<DailyReward>("DailyReward");
    registry.add<DailyRunDisplay>("DailyRunDisplay");
}

}  // namespace game
