#include "game/audio/register_audio.h"

#include "game/audio/bgm_manager.h"
#include "game/audio/se_settings.h"
#include "game/audio/sound_manager.h"

namespace game {

// The sound manager gathers its sources, and SoundManager finds its two
// marks, when their scene starts: neither has a field a scene sets.
void registerAudioClasses(engine::ComponentRegistry& registry) {
    // The sound manager starts before every other component, so the sounds
    // that other scene-start steps ask for (the stage music) find its sources
    // also in a scene that creates it.
    registry.add<BGMManager>("BGMManager")
        .startOrder(-200)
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
    registry.add<SoundManager>("SoundManager")
        .operation("onSoundOff", &SoundManager::onSoundOff)
        .operation("onSoundOn", &SoundManager::onSoundOn);
    registry.add<SESettings>("SESettings").operation("OFF", &SESettings::OFF).operation("ON", &SESettings::ON);
}

}  // namespace game
