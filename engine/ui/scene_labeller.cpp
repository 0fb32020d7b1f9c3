// Labels the texts of each scene as it loads from the label table of the
// device language (content/text/en.json or ja.json), before any scene-start
// step runs, so components that set texts themselves still have the last word.
#include <string_view>

#include "engine/content/content.h"
#include "engine/device/device.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_text.h"
#include "engine/world/engine_system.h"
#include "engine/world/world.h"

namespace engine {

namespace {

std::string_view languageCode(Language language) { return language == Language::Japanese ? "ja" : "en"; }

bool keptFromEarlierScene(const SceneObject& object) {
    const SceneObject* root = &object;
    while (root->parent()) root = root->parent();
    return root->isKeptAlive();
}

void label(UiText& text, const SceneLabel& label, const std::string& font) {
    text.text = label.text;
    if (!font.empty()) text.font = font;
    if (label.fontSize > 0) text.fontSize = label.fontSize;
}

class SceneLabeller final : public EngineSystem {
public:
    void afterSceneLoad(World& world) override {
        const LabelTable& table = world.content().labels(languageCode(world.device().language));
        const LabelTable::Labels* labels = table.scene(world.sceneName());
        if (!labels) return;
        for (SceneObject* object : world.objects()) {
            UiText* text = object->getComponent<UiText>();
            if (!text || object->isDestroyed() || keptFromEarlierScene(*object)) continue;
            for (const auto& [key, entry] : *labels) {
                if (labelKeyNames(key, static_cast<const SceneObject*>(object),
                                  [](const SceneObject& o) -> std::string_view { return o.name(); },
                                  [](const SceneObject& o) -> const SceneObject* { return o.parent(); })) {
                    label(*text, entry, table.font());
                    break;
                }
            }
        }
    }
};

}  // namespace

void installSceneLabels(World& world) { world.addSystem(std::make_unique<SceneLabeller>()); }

}  // namespace engine
