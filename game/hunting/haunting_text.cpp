#include "game/hunting/haunting_text.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/stage/language_labels.h"

namespace game {

void HauntingText::describe(engine::ClassBuilder<HauntingText>& d) {
    d.field("HauntT", &HauntingText::HauntT);
}

namespace {

constexpr const char* kTitleJapanese = "ウルフを\n捕まえよう！！";
constexpr std::int32_t kTitleJapaneseSize = 80;

}  // namespace

void HauntingText::onSceneStart() {
    if (!deviceIsJapanese(world())) return;
    // The language is tested first, so an unset HauntT is logged on Japanese devices only.
    if (!HauntT) {
        world().log().write("HauntingText on \"" + object().name() + "\": no UI text set for HauntT");
        return;
    }
    HauntT->text = kTitleJapanese;
    HauntT->font = std::string(engine::kBuiltInFont);
    HauntT->fontSize = kTitleJapaneseSize;
}

}  // namespace game
