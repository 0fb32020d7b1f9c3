// Labels the settings panel in the device language: its title, the sound
// and vibration switches (their names and ON / OFF) and its two buttons.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class SettingsTexts : public engine::Component {
public:
    engine::ComponentRef<engine::UiText> SettingsTitle;
    engine::ComponentRef<engine::UiText> SoundLabel;
    engine::ComponentRef<engine::UiText> SoundOnT;
    engine::ComponentRef<engine::UiText> SoundOffT;
    engine::ComponentRef<engine::UiText> VibrationLabel;
    engine::ComponentRef<engine::UiText> VibeOnT;
    engine::ComponentRef<engine::UiText> VibeOffT;
    engine::ComponentRef<engine::UiText> PrivacyT;
    engine::ComponentRef<engine::UiText> CloseSettingsT;

    void onSceneStart() override;
};

}  // namespace game
