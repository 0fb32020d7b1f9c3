// Shows which stage is being played, numbered from 1 as mission select
// counts them ("Stage 7" is stage 6), in the device language.
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class StageNumberText : public engine::Component {
public:
    static void describe(engine::ClassBuilder<StageNumberText>& d);

    engine::ComponentRef<engine::UiText> StageT;

    void onSceneStart() override;
};

// "Stage 7" (Japanese: "ステージ 7") for stage 6.
std::string stageNumberLabel(std::int32_t stage, bool japanese);

}  // namespace game
