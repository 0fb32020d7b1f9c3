#include "game/stage/stage_text.h"

#include "engine/content/component_registry.h"
#include "game/stage/language_labels.h"

namespace game {

void StageText::describe(engine::ClassBuilder<StageText>& d) {
    d.field("S1T", &StageText::S1T)
        .field("S2T", &StageText::S2T)
        .field("S3T", &StageText::S3T);
}

void StageText::onSceneStart() {
    applyLanguageLabels(*this, {
        {"S1T", &S1T, "始まりの森", 120, "Oblivion Forest"},
        {"S2T", &S2T, "失われた山脈", 120, "Lost Mountain"},
        {"S3T", &S3T, "封じられた丘", 120, "Sealed Hill"},
    });
}

}  // namespace game
