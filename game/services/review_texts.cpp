/*
 * Passes the three text references with their Japanese and English wordings to the shared
 * labelling call when the scene starts.
 */
#include "game/services/review_texts.h"

#include "game/stage/language_labels.h"

namespace game {

void ReviewTexts::onSceneStart() {
    applyLanguageLabels(*this, {
        {"LikeT", &LikeT, "このゲームは楽しいですか?", 64, "Do you enjoy the game?"},
        {"YesT", &YesT, "はい", 50, "YES"},
        {"NoT", &NoT, "いいえ", 50, "NO"},
    });
}

}  // namespace game
