// The three groups of wolves the wolf screen prices and animates alike:
// wolves 0 to 2, 3 to 6, and 7 and 8. Each group has its purchase and
// level-up price, the change-animation bool that greets it, and its
// questions in both languages.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace game {

// Wolves are numbered 0 to 8.
inline constexpr std::int32_t kWolves = 9;

struct WolfGroup {
    std::int32_t purchasePrice;
    std::int32_t levelUpPrice;
    std::string_view changeBool;  // the animator bool set when a wolf of the group comes into view
    std::string_view buyQuestionJapanese;
    std::string_view buyQuestionEnglish;
    std::string_view levelUpQuestionJapanese;
    std::string_view levelUpQuestionEnglish;
};

// The group of `wolf` (0 to 8; a number outside is a programming error).
const WolfGroup& wolfGroup(std::int32_t wolf);

// The wallet line of both panels: "You have\n" + coins + " Coins", or its
// Japanese form.
std::string walletLine(std::int32_t coins, bool japanese);

}  // namespace game
