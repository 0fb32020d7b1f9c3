#include "game/home/button_texts.h"

#include "engine/content/component_registry.h"
#include "game/stage/language_labels.h"

namespace game {

void ButtonTexts::describe(engine::ClassBuilder<ButtonTexts>& d) {
    d.field("PlayT", &ButtonTexts::PlayT)
        .field("MenuT", &ButtonTexts::MenuT)
        .field("SkinT", &ButtonTexts::SkinT)
        .field("StageT", &ButtonTexts::StageT)
        .field("HauntingT", &ButtonTexts::HauntingT);
}

void ButtonTexts::onSceneStart() {
    applyLanguageLabels(*this, {
        {"PlayT", &PlayT, "プレイ", 50, "PLAY"},
        {"MenuT", &MenuT, "メニュー", 50, "MENU"},
        {"SkinT", &SkinT, "スキン", 50, "SKINS"},
        {"StageT", &StageT, "ステージ", 50, "STAGES"},
        {"HauntingT", &HauntingT, "ハンティング", 50, "HAUNTING"},
    });
}

}  // namespace game
