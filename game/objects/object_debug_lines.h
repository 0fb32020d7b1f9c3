// Fixed debug lines of the stage objects: developers' marks, never shown
// to the player.
#pragma once

#include <string_view>

namespace game::object_lines {

// A switch or sensor volume was entered.
inline constexpr std::string_view Switch = "LLLLLLLLLLL";
// The wolf touched a light object tagged "Karu".
inline constexpr std::string_view Push = "R";
// A row of fires started over at its first fire.
inline constexpr std::string_view FireRowAgain = "RFE";

}  // namespace game::object_lines
