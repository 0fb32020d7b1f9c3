#include "game/audio/bgm_manager.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "game/audio/screen_pan.h"
#include "game/audio/source_roles.h"
#include "game/audio/sound_switch.h"

namespace game {

void BGMManager::describe(engine::ClassBuilder<BGMManager>& d) {
    // The sound manager starts before every other component, so the sounds
    // that other scene-start steps ask for (the stage music) find its sources
    // also in a scene that creates it.
    d.startOrder(-200)
        .operation("Play", &BGMManager::Play)
        .operation("Pause", &BGMManager::Pause)
        .operation("Restart", &BGMManager::Restart)
        .operation("PlayMission", &BGMManager::PlayMission)
        .operation("OpenSomething", &BGMManager::OpenSomething)
        .operation("CloseSomething", &BGMManager::CloseSomething)
        .operation("Deny", &BGMManager::Deny)
        .operation("Clear", &BGMManager::Clear)
        .operation("Fail", &BGMManager::Fail)
        .operation("GetCoin", &BGMManager::GetCoin)
        .operation("PlayBGM1", &BGMManager::PlayBGM1)
        .operation("PauseBGM1", &BGMManager::PauseBGM1)
        .operation("UnPauseBGM1", &BGMManager::UnPauseBGM1)
        .operation("StartRun", &BGMManager::StartRun)
        .operation("StopRun", &BGMManager::StopRun)
        .operation("Jump", &BGMManager::Jump)
        .operation("Switch", &BGMManager::Switch)
        .operation("HitWall", &BGMManager::HitWall)
        .operation("BreakAll", &BGMManager::BreakAll)
        .operation("GetWolf", &BGMManager::GetWolf);
}

using engine::AudioSource;

BGMManager* findBGMManager(engine::World& world) {
    engine::SceneObject* object = world.find("BGMManager");
    return object ? object->getComponent<BGMManager>() : nullptr;
}

void BGMManager::onSceneStart() {
    sources = engine::ComponentRef<AudioSource>::allOn(object());
    engine::SaveStore& store = world().store();
    AudioSource* main = sources.empty() ? nullptr : sources[sources::MainMusic].get();
    if (soundIsOff(store)) {
        store.writeInt(keys::BGMSintyoku, 0);
        if (main) main->stop();
    } else {
        if (main) main->play();
        store.writeInt(keys::BGMSintyoku, 1);
    }
    if (!main) world().log().write("BGMManager on \"" + object().name() + "\" has no audio source for the main music");
}

// The switch is read before anything else: while sound is off, no source
// is touched, not even to pause or stop it.
void BGMManager::act(int position, void (AudioSource::*action)()) {
    if (soundIsOff(world().store())) return;
    const auto at = static_cast<std::size_t>(position);
    AudioSource* source = at < sources.size() ? sources[at].get() : nullptr;
    if (!source) {
        world().log().write("BGMManager on \"" + object().name() + "\" has no audio source at position " +
                            std::to_string(position) + " (it has " + std::to_string(sources.size()) + ")");
        return;
    }
    if (isPlacedOnScreen(position)) source->pan = followedPan(world());
    (source->*action)();
}

// The sounds the wolf makes stand where it is on screen; the others (menus,
// music, a stage's start and end) in the middle.
bool BGMManager::isPlacedOnScreen(int position) {
    return position == sources::Coin || position == sources::Run || position == sources::Jump ||
           position == sources::Switch || position == sources::HitWall;
}

// The running sound follows the wolf across the screen while it lasts.
void BGMManager::onAfterFrame() {
    const auto at = static_cast<std::size_t>(sources::Run);
    AudioSource* run = at < sources.size() ? sources[at].get() : nullptr;
    if (run && run->isPlaying()) run->pan = followedPan(world());
}

void BGMManager::Play() { act(sources::MainMusic, &AudioSource::play); }
void BGMManager::Pause() { act(sources::MainMusic, &AudioSource::pause); }
// Resumes a paused source; Play is the operation that begins the music again.
void BGMManager::Restart() { act(sources::MainMusic, &AudioSource::unPause); }
void BGMManager::PlayMission() { act(sources::StageStart, &AudioSource::play); }
void BGMManager::OpenSomething() { act(sources::Open, &AudioSource::play); }
void BGMManager::CloseSomething() { act(sources::Close, &AudioSource::play); }
void BGMManager::Deny() { act(sources::Deny, &AudioSource::play); }
void BGMManager::Clear() { act(sources::Clear, &AudioSource::play); }
void BGMManager::Fail() { act(sources::Fail, &AudioSource::play); }
void BGMManager::GetCoin() { act(sources::Coin, &AudioSource::play); }
void BGMManager::PlayBGM1() { act(sources::StageMusic, &AudioSource::play); }
void BGMManager::PauseBGM1() { act(sources::StageMusic, &AudioSource::pause); }
void BGMManager::UnPauseBGM1() { act(sources::StageMusic, &AudioSource::unPause); }
void BGMManager::StartRun() { act(sources::Run, &AudioSource::play); }
void BGMManager::StopRun() { act(sources::Run, &AudioSource::stop); }
void BGMManager::Jump() { act(sources::Jump, &AudioSource::play); }
void BGMManager::Switch() { act(sources::Switch, &AudioSource::play); }
void BGMManager::HitWall() { act(sources::HitWall, &AudioSource::play); }
void BGMManager::BreakAll() { act(sources::BreakAll, &AudioSource::play); }
void BGMManager::GetWolf() { act(sources::NewWolf, &AudioSource::play); }

}  // namespace game
