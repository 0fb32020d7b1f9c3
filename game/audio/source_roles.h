// The sound manager's audio sources by position, as its operations address
// them, with a short role name for tools and scripts.
#pragma once

#include <array>
#include <string_view>

namespace game::sources {

inline constexpr int MainMusic = 0;
inline constexpr int StageStart = 1;
inline constexpr int Open = 2;
inline constexpr int Close = 3;
inline constexpr int Deny = 4;
inline constexpr int Clear = 5;
inline constexpr int Fail = 6;
inline constexpr int Coin = 7;
inline constexpr int StageMusic = 8;
inline constexpr int Run = 9;
inline constexpr int Jump = 10;
inline constexpr int Switch = 11;
inline constexpr int HitWall = 12;
inline constexpr int BreakAll = 13;
inline constexpr int NewWolf = 14;

inline constexpr int Count = 15;

// Indexed by position.
inline constexpr std::array<std::string_view, Count> roleNames = {
    "main-music", "stage-start", "open",   "close",    "deny",      "clear",     "fail",    "coin",
    "stage-music", "run",        "jump",   "switch",   "hit-wall",  "break-all", "new-wolf",
};

// The position of a role name, or -1.
constexpr int positionOf(std::string_view role) {
    for (int i = 0; i < Count; ++i)
        if (roleNames[static_cast<std::size_t>(i)] == role) return i;
    return -1;
}

}  // namespace game::sources
