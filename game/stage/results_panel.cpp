#include "game/stage/results_panel.h"

#include <string>

#include "engine/scene/scene_object.h"
#include "game/feedback/count_up.h"

namespace game {

// An unset reference is skipped, so the remaining parts of the panel are still switched.
void setObjectShown(const engine::ObjectRef& object, bool shown) {
    if (object) object->setShown(shown);
}

void showResultsAsCleared(const engine::ObjectRef& clearFail, const engine::ObjectRef& clear,
                          const engine::ObjectRef& fail) {
    setObjectShown(clearFail, true);
    setObjectShown(clear, true);
    setObjectShown(fail, false);
}

void showResultsAsFailed(const engine::ObjectRef& clearFail, const engine::ObjectRef& clear,
                         const engine::ObjectRef& fail) {
    setObjectShown(clearFail, true);
    setObjectShown(fail, true);
    setObjectShown(clear, false);
}

void hideResults(const engine::ObjectRef& clearFail, const engine::ObjectRef& clear, const engine::ObjectRef& fail) {
    setObjectShown(clearFail, false);
    setObjectShown(clear, false);
    setObjectShown(fail, false);
}

void showCoinsGot(engine::UiText* coinText, std::int32_t coins, bool japanese) {
    if (!coinText) return;
    // With 30 coins the Japanese text reads "獲得コイン: 30枚". The font size stays as it was in both
    // languages.
    if (japanese) {
        coinText->font = std::string(engine::kBuiltInFont);
        coinText->text = "獲得コイン: " + std::to_string(coins) + "枚";
    } else {
        coinText->text = "You got " + std::to_string(coins) + "coins";
    }
}

void countCoinsUp(engine::UiText* coinText, std::int32_t from) {
    if (!coinText) return;
    if (CountUp* countUp = coinText->object().getComponent<CountUp>()) countUp->countFrom(from);
}

}  // namespace game
