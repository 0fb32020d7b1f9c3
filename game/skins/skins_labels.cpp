#include "game/skins/skins_labels.h"

#include "game/stage/language_labels.h"

namespace game {

// The Japanese glyphs read lighter than the Latin ones, so the stat names
// and SELECT are a little larger in Japanese; the button labels still grow
// to fill their buttons.
void SkinsLabels::onSceneStart() {
    applyLanguageLabels(*this, {
        {"TitleT", &TitleT, "スキン", 64, "WOLVES"},
        {"SpeedT", &SpeedT, "スピード", 52, "SPEED"},
        {"PowerT", &PowerT, "パワー", 52, "POWER"},
        {"LifeT", &LifeT, "ライフ", 52, "LIFE"},
        {"LevelUpT", &LevelUpT, "レベルアップ", 50, "LEVEL UP"},
        {"SetT", &SetT, "えらぶ", 80, "SELECT"},
        {"HomeT", &HomeT, "ホーム", 56, "HOME"},
        {"BuyYesT", &BuyYesT, "はい", 56, "YES"},
        {"BuyNotNowT", &BuyNotNowT, "今はしない", 40, "NOT NOW"},
        {"LUYesT", &LUYesT, "はい", 56, "YES"},
        {"LUNotNowT", &LUNotNowT, "今はしない", 40, "NOT NOW"},
    });
}

}  // namespace game
