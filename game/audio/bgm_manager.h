// The sound manager: the one component through which every sound and all
// music play. Each operation drives one fixed audio source of its own
// object and does nothing at all while sound is switched off. Other
// components reach it by finding the object "BGMManager" at every use.
#pragma once

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/world/world.h"

namespace game {

class BGMManager : public engine::Component {
public:
    static void describe(engine::ClassBuilder<BGMManager>& d);

    // Every audio source of the object, in the order attached; set when the scene starts.
    std::vector<engine::ComponentRef<engine::AudioSource>> sources;

    void onSceneStart() override;
    void onAfterFrame() override;

    // Main music: play from the beginning, pause, resume.
    void Play();
    void Pause();
    void Restart();
    void PlayMission();
    void OpenSomething();
    void CloseSomething();
    void Deny();
    void Clear();
    void Fail();
    void GetCoin();
    // Stage music: play from the beginning, pause, resume.
    void PlayBGM1();
    void PauseBGM1();
    void UnPauseBGM1();
    // Running sound: play, stop.
    void StartRun();
    void StopRun();
    void Jump();
    void Switch();
    void HitWall();
    void BreakAll();
    void GetWolf();

private:
    static bool isPlacedOnScreen(int position);
    void act(int position, void (engine::AudioSource::*action)());
};

// The sound manager of the object named "BGMManager", or nullptr when no
// such object is shown or it carries none.
BGMManager* findBGMManager(engine::World& world);

}  // namespace game
