// The game's analytics events: the names it logs, and the rule for names
// that carry a number (the decimal form appended to a prefix, no separator:
// "Clear" and stage 12 make Clear12). Events have no parameters.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/services/analytics/event_envelope.h"
#include "engine/world/world.h"

namespace game::events {

// A prefix followed by `number` in decimal.
std::string withNumber(std::string_view prefix, std::int32_t number);

// Logs through the world's analytics service; fire and forget. A name made
// by one of the stage or hunt helpers below goes with its number
// (numberOf), for the line's envelope.
void log(engine::World& world, std::string_view name);

// The stage ("stage") or hunting stage ("hunt") number that `name` carries:
// Start/Fail/Clear/Skip/StartWatchSkip/StartWatchSP and StartH/FailH/ClearH
// followed by digits; nullopt for every other name (Restart counts clears,
// BuySkin names a wolf).
std::optional<engine::EventNumber> numberOf(std::string_view name);

// --- stages (Controller, TestContoller) ---
inline std::string start(std::int32_t stage) { return withNumber("Start", stage); }
inline std::string fail(std::int32_t stage) { return withNumber("Fail", stage); }
inline std::string clear(std::int32_t stage) { return withNumber("Clear", stage); }
inline std::string restart(std::int32_t clearnum) { return withNumber("Restart", clearnum); }
inline std::string startWatchSkip(std::int32_t now) { return withNumber("StartWatchSkip", now); }
inline std::string skip(std::int32_t stage) { return withNumber("Skip", stage); }
inline std::string startWatchSP(std::int32_t now) { return withNumber("StartWatchSP", now); }
// The trigger tags "tk1".."tk4" and "ck1".."ck4" are logged under their own name.
inline constexpr std::string_view GetSkin2InStage = "GetSkin2InStage";
inline constexpr std::string_view StartWatchSkipNotLoaded = "StartWatchSkipNotLoaded";
inline constexpr std::string_view FailedToLoadWatchSkip = "FailedToLoadWatchSkip";
inline constexpr std::string_view StartWatchCoin3 = "StartWatchCoin3";
inline constexpr std::string_view NotLoadedWatchCoin3 = "NotLoadedWatchCoin3";
inline constexpr std::string_view Bye3 = "Bye3";
inline constexpr std::string_view FailedToLoadBye3 = "FailedToLoadBye3";
inline constexpr std::string_view Like = "Like";
inline constexpr std::string_view Dislike = "Dislike";

// --- hunting (HauntingController) ---
inline std::string startH(std::int32_t stage) { return withNumber("StartH", stage); }
inline std::string failH(std::int32_t stage) { return withNumber("FailH", stage); }
inline std::string clearH(std::int32_t stage) { return withNumber("ClearH", stage); }
inline std::string restartH(std::int32_t clearnum) { return withNumber("RestartH", clearnum); }

// --- home screen (HomeController) ---
inline constexpr std::string_view Missions = "Missions";
inline constexpr std::string_view Skins = "Skins";
inline constexpr std::string_view Haunting = "Haunting";

// --- wolves and coins ---
inline std::string buySkin(std::int32_t wolf) { return withNumber("BuySkin", wolf); }
inline std::string cannotBuySkin(std::int32_t wolf) { return withNumber("CannotBuySkin", wolf); }
inline std::string luSkin(std::int32_t wolf) { return withNumber("LUSkin", wolf); }
inline constexpr std::string_view CannotLUSkin = "CannotLUSkin";
inline constexpr std::string_view OpenCoinRewardMugen = "OpenCoinRewardMugen";
inline constexpr std::string_view StartCoinMugen = "StartCoinMugen";
inline constexpr std::string_view CoinRewardMugeNotLoaded = "CoinRewardMugeNotLoaded";  // sic: sent as spelled
inline constexpr std::string_view CoinRewardMugen = "CoinRewardMugen";
inline std::string dr(std::int32_t count) { return withNumber("DR", count); }
inline constexpr std::string_view NotNowDR = "NotNowDR";
inline constexpr std::string_view GetDR1 = "GetDR1";
inline constexpr std::string_view StartGetDR2 = "StartGetDR2";
inline constexpr std::string_view StartGetDR3 = "StartGetDR3";
inline constexpr std::string_view CantStartGetDR2 = "CantStartGetDR2";
inline constexpr std::string_view CantStartGetDR3 = "CantStartGetDR3";
inline constexpr std::string_view GetDR2 = "GetDR2";
inline constexpr std::string_view GetDR3 = "GetDR3";

}  // namespace game::events
