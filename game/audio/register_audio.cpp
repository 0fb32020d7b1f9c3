#include "game/audio/register_audio.h"

namespace game {

void registerAudioClasses(engine::ComponentRegistry& /*registry*/) {}

}  // namespace game
