// The default ad unit ids of the nine ad slots: the values the owners'
// unit-id settings start with (a scene may set others). The hunting and
// practice interstitials share the service's test interstitial id; the
// other seven slots have ids of their own.
#pragma once

#include "engine/services/ads/ads.h"

namespace game::ad_units {

// Controller (stage play)
inline constexpr const char* StageInterstitial = "sim-interstitial-stage";
inline constexpr const char* SpecialOffer = "sim-rewarded-special-offer";
inline constexpr const char* Skip = "sim-rewarded-skip";
inline constexpr const char* TripleCoins = "sim-rewarded-triple-coins";
// ReloadInste (every third retry)
inline constexpr const char* RetryInterstitial = "sim-interstitial-retry";
// HauntingController and TestContoller share one
inline constexpr const char* HuntingInterstitial = engine::kTestInterstitialUnitId;
inline constexpr const char* PracticeInterstitial = engine::kTestInterstitialUnitId;
// CoinReward and DailyReward
inline constexpr const char* CoinReward = "sim-rewarded-coin-reward";
inline constexpr const char* DailyReward = "sim-rewarded-daily-reward";

}  // namespace game::ad_units
