/*
 * Hands the three area titles, each in Japanese and English, to applyLanguageLabels when the scene
 * starts.
 */
#include "game/stage/stage_text.h"

#include "game/stage/language_labels.h"

namespace game {

void StageText::onSceneStart() {
    applyLanguageLabels(*this, {
        {"S1T", &S1T, "始まりの森", 120, "Oblivion Forest"},
        {"S2T", &S2T, "失われた山脈", 120, "Lost Mountain"},
        {"S3T", &S3T, "封じられた丘", 120, "Sealed Hill"},
    });
}

}  // namespace game
