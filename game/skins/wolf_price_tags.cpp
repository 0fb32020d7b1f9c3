#include "game/skins/wolf_price_tags.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/save/save.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/skins/wolf_groups.h"
#include "game/stage/language_labels.h"

namespace game {

void WolfPriceTags::describe(engine::ClassBuilder<WolfPriceTags>& d) {
    d.field("tags", &WolfPriceTags::tags);
}

namespace {

bool isOwned(engine::World& world, std::size_t wolf) {
    return world.store().readInt(keys::wolfKey(keys::Skin, static_cast<int>(wolf))) == 1;
}

}  // namespace

void WolfPriceTags::onSceneStart() {
    if (tags.size() != static_cast<std::size_t>(kWolves))
        world().log().write("WolfPriceTags: " + std::to_string(tags.size()) + " tags placed for " +
                            std::to_string(kWolves) + " wolves; the ones past the wolves stay as placed");
    // Tags past wolf 8 have no group or price, so they must go before label asks wolfGroup for
    // one.
    if (tags.size() > static_cast<std::size_t>(kWolves)) tags.resize(static_cast<std::size_t>(kWolves));
    owned_.assign(tags.size(), false);
    for (std::size_t wolf = 0; wolf < tags.size(); ++wolf) label(wolf, isOwned(world(), wolf));
}

void WolfPriceTags::onFrame() {
    for (std::size_t wolf = 0; wolf < tags.size(); ++wolf)
        if (const bool owned = isOwned(world(), wolf); owned != owned_[wolf]) label(wolf, owned);
}

void WolfPriceTags::label(std::size_t wolf, bool owned) {
    // Recorded before the text is looked for, so a tag without one is reported once per change and
    // not every frame.
    owned_[wolf] = owned;
    engine::SceneObject* tag = tags[wolf].get();
    auto* text = tag ? tag->getComponent<engine::UiText>() : nullptr;
    if (!text) {
        world().log().write("WolfPriceTags: no UI text for wolf " + std::to_string(wolf));
        return;
    }
    const bool japanese = deviceIsJapanese(world());
    const std::string price = std::to_string(wolfGroup(static_cast<std::int32_t>(wolf)).purchasePrice);
    if (japanese) {
        text->text = owned ? "所持" : "コイン" + price + "枚";
        text->font = std::string(engine::kBuiltInFont);
    } else {
        text->text = owned ? "Owned" : price + " coins";
    }
}

}  // namespace game
