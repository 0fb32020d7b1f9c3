// The failed card's own labels in the device language: its HOME button.
// (The reason under FAILED is written when the attempt fails: fail_reason.h.)
#pragma once

#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class FailCardTexts : public engine::Component {
public:
    engine::ComponentRef<engine::UiText> HomeT;

    void onSceneStart() override;
};

}  // namespace game
