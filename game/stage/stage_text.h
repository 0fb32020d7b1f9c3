// Titles the three stage areas in the device language.
#pragma once

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class StageText : public engine::Component {
public:
    static void describe(engine::ClassBuilder<StageText>& d);

    engine::ComponentRef<engine::UiText> S1T;
    engine::ComponentRef<engine::UiText> S2T;
    engine::ComponentRef<engine::UiText> S3T;

    void onSceneStart() override;
};

}  // namespace game
