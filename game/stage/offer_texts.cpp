/*
 * Labels three button texts from one table at scene start; the Japanese sizes are 50, 50 and 40.
 */
#include "game/stage/offer_texts.h"

#include "game/stage/language_labels.h"

namespace game {

void OfferTexts::onSceneStart() {
    applyLanguageLabels(*this, {
        {"GetT", &GetT, "なかまにする", 50, "GET"},
        {"WatchT", &WatchT, "動画を見る", 50, "WATCH"},
        {"CancelT", &CancelT, "いらない", 40, "NO THANKS"},
    });
}

}  // namespace game
