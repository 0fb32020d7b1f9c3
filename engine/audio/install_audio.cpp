#include "engine/audio/install_audio.h"

namespace engine {

void installAudio(World& /*world*/) {}
void registerAudioParts(ComponentRegistry& /*registry*/) {}

}  // namespace engine
