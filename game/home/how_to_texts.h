// Labels the menu's two how-to pages in the device language only: their
// titles, what each picture shows, and the buttons that turn the pages.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class HowToTexts : public engine::Component {
public:
    engine::ComponentRef<engine::UiText> PP1Title;
    engine::ComponentRef<engine::UiText> PP1Steer;
    engine::ComponentRef<engine::UiText> PP1Stamina;
    engine::ComponentRef<engine::UiText> PP2Title;
    engine::ComponentRef<engine::UiText> PP2Rest;
    engine::ComponentRef<engine::UiText> PP2Towers;
    engine::ComponentRef<engine::UiText> PP2Goal;
    engine::ComponentRef<engine::UiText> TutorialNextT;
    engine::ComponentRef<engine::UiText> TutorialBackT;

    void onSceneStart() override;
};

}  // namespace game
