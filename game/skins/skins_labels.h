// Labels the wolf screen's fixed texts (title, stat names, buttons) in the
// device language. The wolf names stay as placed in every language.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class SkinsLabels : public engine::Component {
public:
    engine::ComponentRef<engine::UiText> TitleT;
    engine::ComponentRef<engine::UiText> SpeedT;
    engine::ComponentRef<engine::UiText> PowerT;
    engine::ComponentRef<engine::UiText> LifeT;
    engine::ComponentRef<engine::UiText> LevelUpT;
    engine::ComponentRef<engine::UiText> SetT;
    engine::ComponentRef<engine::UiText> HomeT;
    engine::ComponentRef<engine::UiText> BuyYesT;
    engine::ComponentRef<engine::UiText> BuyNotNowT;
    engine::ComponentRef<engine::UiText> LUYesT;
    engine::ComponentRef<engine::UiText> LUNotNowT;

    void onSceneStart() override;
};

}  // namespace game
