// Labels the review question and its two answers in the device language
// alone, so a player reads one question, not two.
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class ReviewTexts : public engine::Component {
public:
    engine::ComponentRef<engine::UiText> LikeT;
    engine::ComponentRef<engine::UiText> YesT;
    engine::ComponentRef<engine::UiText> NoT;

    void onSceneStart() override;
};

}  // namespace game
