/*
 * Reads the device language once per call, then walks the caller's table and writes one wording
 * into each text that is set.
 */
#include "game/stage/language_labels.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace game {

bool deviceIsJapanese(engine::World& world) { return world.device().language == engine::Language::Japanese; }

void applyLanguageLabels(const engine::Component& owner, std::initializer_list<LanguageLabel> table) {
    engine::World& world = owner.world();
    const bool japanese = deviceIsJapanese(world);
    for (const LanguageLabel& label : table) {
        // The table holds pointers to the owner's references, so each one is resolved here, at the
        // moment of labelling.
        engine::UiText* text = label.text->get();
        if (!text) {
            // A null class falls back to the word "component", so the line still names the object
            // and the field.
            const engine::ComponentClass* cls = owner.componentClass();
            world.log().write(std::string(cls ? cls->name : "component") + " on \"" + owner.object().name() +
                              "\": no UI text set for " + std::string(label.field));
            continue;
        }
        if (japanese) {
            text->text = std::string(label.japanese);
            text->font = std::string(engine::kBuiltInFont);
            text->fontSize = label.japaneseSize;
        } else {
            text->text = std::string(label.english);
        }
    }
}

}  // namespace game
