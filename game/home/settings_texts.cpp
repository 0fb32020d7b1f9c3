#include "game/home/settings_texts.h"

#include "game/stage/language_labels.h"

namespace game {

void SettingsTexts::onSceneStart() {
    applyLanguageLabels(*this, {
        {"SettingsTitle", &SettingsTitle, "設定", 90, "SETTINGS"},
        {"SoundLabel", &SoundLabel, "サウンド", 60, "SOUND"},
        {"SoundOnT", &SoundOnT, "オン", 60, "ON"},
        {"SoundOffT", &SoundOffT, "オフ", 60, "OFF"},
        {"VibrationLabel", &VibrationLabel, "振動", 60, "VIBRATION"},
        {"VibeOnT", &VibeOnT, "オン", 60, "ON"},
        {"VibeOffT", &VibeOffT, "オフ", 60, "OFF"},
        {"PrivacyT", &PrivacyT, "プライバシーポリシー", 44, "PRIVACY POLICY"},
        {"CloseSettingsT", &CloseSettingsT, "とじる", 50, "CLOSE"},
    });
}

}  // namespace game
