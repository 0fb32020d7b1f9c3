#include "game/audio/register_audio.h"

#include "game/audio/bgm_manager.h"
#include "game/audio/se_settings.h"
#include "game/audio/sound_manager.h"

namespace game {

// The sound manager gathers its sources, and SoundManager finds its two
// marks, when their scene starts: neither has a field a scene sets.
void registerAudioClasses(engine::ComponentRegistry& registry) {
    registry.add<BGMManager>("BGMManager");
    registry.add<SoundManager>("SoundManager");
    registry.add<SESettings>("SESettings");
}

}  // namespace game
