#include "game/shop/register_shop.h"

#include "game/shop/coin_manager.h"
#include "game/shop/coin_reward.h"
#include "game/shop/daily_reward.h"
#include "game/shop/daily_run.h"

namespace game {

void registerShopClasses(engine::ComponentRegistry& registry) {
    registry.add<CoinManager>("CoinManager").operation("ChangeCoins", &CoinManager::ChangeCoins);
    registry.add<CoinReward>("CoinReward")
        .field("CV", &CoinReward::CV)
        .field("CR", &CoinReward::CR)
        .field("adUnitId", &CoinReward::adUnitId)
        .field("OnClosedAd", &CoinReward::OnClosedAd)
        .operation("requestRewa", &CoinReward::requestRewa)
        .operation("Open", &CoinReward::Open)
        .operation("YesCR", &CoinReward::YesCR)
        .operation("Close", &CoinReward::Close)
        .operation("Close2", &CoinReward::Close2);
    registry.add<DailyReward>("DailyReward")
        .field("CV", &DailyReward::CV)
        .field("DR1", &DailyReward::DR1)
        .field("adUnitId", &DailyReward::adUnitId)
        .field("OnClosedAd", &DailyReward::OnClosedAd)
        .field("TitleT", &DailyReward::TitleT)
        .field("R1T", &DailyReward::R1T)
        .field("R2T", &DailyReward::R2T)
        .field("R3T", &DailyReward::R3T)
        .operation("CloseDR", &DailyReward::CloseDR)
        .operation("YesDR1", &DailyReward::YesDR1)
        .operation("YesDR2", &DailyReward::YesDR2)
        .operation("YesDR3", &DailyReward::YesDR3)
        .operation("requestRewa", &DailyReward::requestRewa);
    registry.add<DailyRunDisplay>("DailyRunDisplay")
        .field("reward", &DailyRunDisplay::reward)
        .field("dayT", &DailyRunDisplay::dayT)
        .field("tomorrowT", &DailyRunDisplay::tomorrowT)
        .field("marks", &DailyRunDisplay::marks);
}

}  // namespace game
