// Which stage template the stage screen places for a stage number: "S"
// followed by the number in decimal. The stage number grows with every
// clear and has no cap, so a number past the last template wraps round the
// templates that exist (S0, S1, ... counted up to the first gap) rather than
// leave the player in an empty stage.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class ContentLibrary;
}

namespace game {

std::string stageTemplateName(std::int32_t stage);

// The number of templates S0, S1, ... that exist one after another.
std::int32_t countStageTemplates(const engine::ContentLibrary& content);

struct StageTemplateChoice {
    std::optional<std::string> name;  // none: not even S0 exists
    bool wrapped = false;             // "S" + stage is missing; name is another stage's
};

StageTemplateChoice chooseStageTemplate(const engine::ContentLibrary& content, std::int32_t stage);

}  // namespace game
