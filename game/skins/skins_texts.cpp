/*
 * Writes the device language, "Japanese" or "English", to the log at scene start.
 */
#include "game/skins/skins_texts.h"

#include "engine/world/world.h"
#include "game/stage/language_labels.h"

namespace game {

void SkinsTexts::onSceneStart() { world().log().write(deviceIsJapanese(world()) ? "Japanese" : "English"); }

}  // namespace game
