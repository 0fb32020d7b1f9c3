#include "game/skins/register_skins.h"

#include "game/skins/selection_mark.h"
#include "game/skins/skin_controller.h"
#include "game/skins/skin_manager.h"
#include "game/skins/skins_texts.h"
#include "game/skins/wolf_celebration.h"
#include "game/skins/wolf_price_tags.h"

namespace game {

void registerSkinsClasses(engine::ComponentRegistry& registry) {
    registry.add<SkinManager>("SkinManager");
    registry.add<SkinsTexts>("SkinsTexts");
    registry.add<SkinController>("SkinController");
    registry.add<WolfPriceTags>("WolfPriceTags");
    registry.add<SelectionMark>("SelectionMark");
    registry.add<WolfCelebration>("WolfCelebration");
}

}  // namespace game
