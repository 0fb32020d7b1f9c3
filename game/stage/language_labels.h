// The device language rule for texts a component labels from a table: on a
// Japanese device each text gets its Japanese wording, the built-in font
// (it has the Japanese glyphs) and the table's size; on any other device
// the English wording, in the font and size the scene placed.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>

#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace engine {
class Component;
}

namespace game {

struct LanguageLabel {
    std::string_view field;  // the owner's field, for the message when it is not set
    const engine::ComponentRef<engine::UiText>* text;
    std::string_view japanese;
    std::int32_t japaneseSize;
    std::string_view english;
};

bool deviceIsJapanese(engine::World& world);

// Labels every text of the table in order. A text the scene did not set is
// reported in one debug line and skipped; the others are still labelled.
void applyLanguageLabels(const engine::Component& owner, std::initializer_list<LanguageLabel> table);

}  // namespace game
