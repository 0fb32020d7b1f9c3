// The results panel of the stage screen: the three scene objects
// "ClearFail", "Clear" and "Fail", switched one by one, and the coin text
// "CoinT" on it. A missing object is left out.
#pragma once

#include <cstdint>

#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

void setObjectShown(const engine::ObjectRef& object, bool shown);

// "ClearFail" and "Clear" shown, "Fail" hidden.
void showResultsAsCleared(const engine::ObjectRef& clearFail, const engine::ObjectRef& clear,
                          const engine::ObjectRef& fail);
// "ClearFail" and "Fail" shown, "Clear" hidden.
void showResultsAsFailed(const engine::ObjectRef& clearFail, const engine::ObjectRef& clear,
                         const engine::ObjectRef& fail);
void hideResults(const engine::ObjectRef& clearFail, const engine::ObjectRef& clear, const engine::ObjectRef& fail);

// The coins of the attempt: "You got " + coins + "coins" (no blank before
// the word); on a Japanese device "獲得コイン: " + coins + "枚" in the
// built-in font.
void showCoinsGot(engine::UiText* coinText, std::int32_t coins, bool japanese);
// The coin text's number counts up from `from` while the card shows, where
// the text carries a CountUp (the text ends as showCoinsGot wrote it).
void countCoinsUp(engine::UiText* coinText, std::int32_t from);

}  // namespace game
