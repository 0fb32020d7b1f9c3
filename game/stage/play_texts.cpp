#include "game/stage/play_texts.h"

#include "engine/content/component_registry.h"
#include "game/stage/language_labels.h"

namespace game {

void PlayTexts::describe(engine::ClassBuilder<PlayTexts>& d) {
    d.field("NextT", &PlayTexts::NextT)
        .field("RetryT", &PlayTexts::RetryT)
        .field("SkipT", &PlayTexts::SkipT)
        .field("NewSkinT", &PlayTexts::NewSkinT)
        .field("GiftT", &PlayTexts::GiftT)
        .field("CoinT", &PlayTexts::CoinT);
}

void PlayTexts::onSceneStart() {
    applyLanguageLabels(*this, {
        {"NextT", &NextT, "次へ", 40, "NEXT"},
        {"RetryT", &RetryT, "リトライ", 40, "RETRY"},
        {"SkipT", &SkipT, "スキップ", 28, "SKIP"},
        {"CoinT", &CoinT, "コイン3倍", 40, "X3COINS"},
        {"NewSkinT", &NewSkinT, "新しい仲間\n- Orugaron -", 100, "New Wolf!!\n- Orugaron -"},
        {"GiftT", &GiftT, "無料オファー!!\n- Tundra -", 80, "Special Offer!!\n- Tundra -"},
    });
}

}  // namespace game
