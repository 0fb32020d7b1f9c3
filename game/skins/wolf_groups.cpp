/*
 * Keeps prices, animator bools and questions in one table, picks the row from a wolf's number and
 * words the line showing the player's coins.
 */
#include "game/skins/wolf_groups.h"

#include <cassert>

namespace game {

namespace {

// The questions spell out the prices, so a new price must be changed in both languages' text too;
// wolfGroup depends on the row order.
constexpr WolfGroup kGroups[] = {
    {20, 10, "isChange", "コイン20枚で\nゲットする", "Get this Wolf\nby 20 coins?", "コイン10枚で\nレベルを上げる",
     "Level Up\nthis Wolf\nby 10 coins?"},
    {50, 20, "isChange2", "コイン50枚で\nゲットする", "Get this Wolf\nby 50 coins?", "コイン20枚で\nレベルを上げる",
     "Level Up\nthis Wolf\nby 20 coins?"},
    {100, 30, "isChange3", "コイン100枚で\nゲットする", "Get this Wolf\nby 100 coins?", "コイン30枚で\nレベルを上げる",
     "Level Up\nthis Wolf\nby 30 coins?"},
};

}  // namespace

const WolfGroup& wolfGroup(std::int32_t wolf) {
    assert(wolf >= 0 && wolf < kWolves && "wolf numbers run from 0 to 8");
    if (wolf <= 2) return kGroups[0];
    if (wolf <= 6) return kGroups[1];
    return kGroups[2];
}

std::string walletLine(std::int32_t coins, bool japanese) {
    const std::string c = std::to_string(coins);
    return japanese ? "所持コイン:\n" + c + "枚" : "You have\n" + c + " Coins";
}

}  // namespace game
