// Labels the five home buttons in the device language.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class ButtonTexts : public engine::Component {
public:
    static void describe(engine::ClassBuilder<ButtonTexts>& d);

    engine::ComponentRef<engine::UiText> PlayT;
    engine::ComponentRef<engine::UiText> MenuT;
    engine::ComponentRef<engine::UiText> SkinT;
    engine::ComponentRef<engine::UiText> StageT;
    engine::ComponentRef<engine::UiText> HauntingT;

    void onSceneStart() override;
};

}  // namespace game
