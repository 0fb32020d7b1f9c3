#include "game/home/how_to_texts.h"

#include "game/stage/language_labels.h"

namespace game {

// Body texts are 80 canvas units a line (over 4% of the screen's height).
// The Japanese lines are broken by hand to fit the text column, at places
// Japanese typesetting allows.
void HowToTexts::onSceneStart() {
    applyLanguageLabels(*this, {
        {"PP1Title", &PP1Title, "あそびかた (1/2)", 80, "How to play (1/2)"},
        {"PP1Steer", &PP1Steer, "画面の下半分を\nドラッグして\n走ろう", 80, "Drag on the lower screen to run"},
        {"PP1Stamina", &PP1Stamina, "走るとスタミナ\nが減る。\n0で失敗", 80, "Running uses stamina. At 0 you fail"},
        {"PP2Title", &PP2Title, "あそびかた (2/2)", 80, "How to play (2/2)"},
        {"PP2Rest", &PP2Rest, "水色の休憩\nエリアで\nスタミナ回復", 80, "Light blue areas refill stamina"},
        {"PP2Towers", &PP2Towers, "タワーを全部\n倒すと\nゴールが開く", 80, "Knock every tower down to open the goal"},
        {"PP2Goal", &PP2Goal, "青いアーチを\nくぐれば\nクリア！", 80, "Run through the blue arch to clear"},
        {"TutorialNextT", &TutorialNextT, "つぎへ", 60, "NEXT"},
        {"TutorialBackT", &TutorialBackT, "もどる", 60, "BACK"},
    });
}

}  // namespace game
