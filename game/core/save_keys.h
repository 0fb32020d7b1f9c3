// The keys of the save store. Per-wolf keys are a prefix followed by the
// wolf's number in decimal, without separator ("Speed" + 3 is "Speed3").
#pragma once

#include <string>
#include <string_view>

namespace game::keys {

// Progress and play mode
inline constexpr std::string_view Now = "Now";
inline constexpr std::string_view PorM = "PorM";
inline constexpr std::string_view Mission = "Mission";
inline constexpr std::string_view HNow = "HNow";
inline constexpr std::string_view Tuto = "Tuto";
inline constexpr std::string_view Reload = "Reload";
// Coins
inline constexpr std::string_view Coins = "Coins";
// Wolves: "Skin" alone is the selected wolf; "Skin" + n is wolf n's owned flag.
inline constexpr std::string_view Skin = "Skin";
inline constexpr std::string_view Speed = "Speed";
inline constexpr std::string_view Power = "Power";
inline constexpr std::string_view Life = "Life";
inline constexpr std::string_view Level = "Level";
inline constexpr std::string_view WolfCount = "WolfCount";
inline constexpr std::string_view Syokai = "Syokai";
inline constexpr std::string_view InstaGet2 = "InstaGet2";
// Daily reward
inline constexpr std::string_view Daily = "Daily";
inline constexpr std::string_view DRCount = "DRCount";
inline constexpr std::string_view TCount = "TCount";
// Sound
inline constexpr std::string_view SE = "SE";
inline constexpr std::string_view BGMSintyoku = "BGMSintyoku";
// Vibration: 1 = switched off; 0 or never written = on. Apart from "SE":
// sound off leaves vibration on.
inline constexpr std::string_view VIB = "VIB";

inline std::string wolfKey(std::string_view prefix, int wolf) { return std::string(prefix) + std::to_string(wolf); }

}  // namespace game::keys
