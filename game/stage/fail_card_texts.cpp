#include "game/stage/fail_card_texts.h"

#include "game/stage/language_labels.h"

namespace game {

void FailCardTexts::onSceneStart() { applyLanguageLabels(*this, {{"HomeT", &HomeT, "ホーム", 64, "HOME"}}); }

}  // namespace game
