// The game's scenes, as the scene loader receives them.
#pragma once

#include <string_view>

namespace game::scenes {

inline constexpr std::string_view Home = "Home";
inline constexpr std::string_view Missions = "Missions";
inline constexpr std::string_view Skins = "Skins";
inline constexpr std::string_view SampleScene = "SampleScene";
inline constexpr std::string_view HauntingMode2 = "HauntingMode2";
// Reached from the home screen's menu.
inline constexpr std::string_view Practice = "Practice";
inline constexpr std::string_view Ball = "Ball";

// The scene the app opens first.
inline constexpr std::string_view First = Home;

}  // namespace game::scenes
