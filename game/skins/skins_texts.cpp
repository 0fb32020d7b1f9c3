#include "game/skins/skins_texts.h"

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/stage/language_labels.h"

namespace game {

void SkinsTexts::describe(engine::ClassBuilder<SkinsTexts>& d) {
    d.field("C1T", &SkinsTexts::C1T)
        .field("C2T", &SkinsTexts::C2T)
        .field("C3T", &SkinsTexts::C3T)
        .field("C4T", &SkinsTexts::C4T)
        .field("C5T", &SkinsTexts::C5T)
        .field("C6T", &SkinsTexts::C6T)
        .field("C7T", &SkinsTexts::C7T)
        .field("C8T", &SkinsTexts::C8T)
        .field("C9T", &SkinsTexts::C9T);
}

void SkinsTexts::onSceneStart() { world().log().write(deviceIsJapanese(world()) ? "Japanese" : "English"); }

}  // namespace game
