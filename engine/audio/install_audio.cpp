#include "engine/audio/audio.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/internal/mixer.h"
#include "engine/content/component_registry.h"
#include "engine/world/world.h"

namespace engine {

void installAudio(World& world) {
    // A source picks this pointer up once, in its onCreate, so it has to be set before sources are
    // created; one that finds null there never attaches, and nothing moves its position on.
    world.coreSystems().audio = &world.addSystem(std::make_unique<Mixer>(world.content().root() / "sounds"));
    // Headless until a desktop build puts its device in place of this one.
    world.addService<AudioOutput>(std::make_unique<NullAudioOutput>());
}

void finishClipSynthesis(World& world) {
    if (Mixer* mixer = world.coreSystems().audio) mixer->finishSynthesis();
}

void registerAudioParts(ComponentRegistry& registry) {
    registry.add<AudioSource>("AudioSource");
}

}  // namespace engine
