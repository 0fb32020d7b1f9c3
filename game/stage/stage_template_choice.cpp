/*
 * Picks a template name for a stage number: its own if the content has it, otherwise one found by
 * remainder.
 */
#include "game/stage/stage_template_choice.h"

#include "engine/content/content.h"

namespace game {

std::string stageTemplateName(std::int32_t stage) { return "S" + std::to_string(stage); }

std::int32_t countStageTemplates(const engine::ContentLibrary& content) {
    std::int32_t count = 0;
    while (content.hasTemplate(stageTemplateName(count))) ++count;
    return count;
}

StageTemplateChoice chooseStageTemplate(const engine::ContentLibrary& content, std::int32_t stage) {
    const std::string wanted = stageTemplateName(stage);
    if (content.hasTemplate(wanted)) return {wanted, false};
    const std::int32_t count = countStageTemplates(content);
    // Returning here also keeps the remainder below from dividing by zero.
    if (count == 0) return {std::nullopt, true};
    // A damaged store could hold a negative number: wrap it into range too.
    const std::int32_t wrapped = ((stage % count) + count) % count;
    // With 20 templates, stage 23 gives S3, and stage -3 gives -3 + 20 = 17, so S17.
    return {stageTemplateName(wrapped), true};
}

}  // namespace game
