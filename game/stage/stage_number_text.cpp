#include "game/stage/stage_number_text.h"

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/core/stage_advance.h"
#include "game/stage/language_labels.h"

namespace game {

void StageNumberText::describe(engine::ClassBuilder<StageNumberText>& d) {
    d.field("StageT", &StageNumberText::StageT);
}

std::string stageNumberLabel(std::int32_t stage, bool japanese) {
    // Counted in 64 bits, so the last stage number still shows one more.
    const std::string number = std::to_string(static_cast<std::int64_t>(stage) + 1);
    // Stage 2147483647 thus shows as 2147483648 instead of overflowing.
    return (japanese ? "ステージ " : "Stage ") + number;
}

void StageNumberText::onSceneStart() {
    engine::UiText* text = StageT.get();
    if (!text) {
        world().log().write("StageNumberText on \"" + object().name() + "\": no UI text set for StageT");
        return;
    }
    const bool japanese = deviceIsJapanese(world());
    text->text = stageNumberLabel(playedStage(world().store()), japanese);
    // Only the Japanese label changes the font; otherwise the text keeps the one it has.
    if (japanese) text->font = std::string(engine::kBuiltInFont);
}

}  // namespace game
