// The advert simulator's published test unit ids, one per format. The
// simulator accepts any unit id and treats an advert by its format; these
// are the ids to use where no unit of one's own is wanted.
#pragma once

namespace engine {

inline constexpr const char* kTestInterstitialUnitId = "sim-interstitial";
inline constexpr const char* kTestRewardedUnitId = "sim-rewarded";

}  // namespace engine
