#include "game/skins/skins_labels.h"

#include "game/stage/language_labels.h"

namespace game {

// The Japanese sizes are the smallest the labels take; each fills its box
// up to its own largest size.
void SkinsLabels::onSceneStart() {
    applyLanguageLabels(*this, {
        {"TitleT", &TitleT, "スキン", 64, "WOLVES"},
        {"SpeedT", &SpeedT, "スピード", 44, "SPEED"},
        {"PowerT", &PowerT, "パワー", 44, "POWER"},
        {"LifeT", &LifeT, "ライフ", 44, "LIFE"},
        {"LevelUpT", &LevelUpT, "レベルアップ", 50, "LEVEL UP"},
        {"SetT", &SetT, "えらぶ", 70, "SELECT"},
        {"HomeT", &HomeT, "ホーム", 56, "HOME"},
        {"BuyYesT", &BuyYesT, "はい", 56, "YES"},
        {"BuyNotNowT", &BuyNotNowT, "今はしない", 40, "NOT NOW"},
        {"LUYesT", &LUYesT, "はい", 56, "YES"},
        {"LUNotNowT", &LUNotNowT, "今はしない", 40, "NOT NOW"},
    });
}

}  // namespace game
