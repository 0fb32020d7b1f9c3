// The PLAY button of the shipped home screen and the home button of the
// stage scenes: the play mode, the music hand-over and the fades.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/save/save.h"
#include "engine/ui/ui_button.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/source_roles.h"
#include "game/home/home_manager.h"
#include "tests/support/game_world_fixture.h"

namespace {

namespace sources = game::sources;
using testing_support::GameWorldFixture;

engine::AudioSource& source(engine::World& world, int position) {
    return *world.find("BGMManager")->getComponents<engine::AudioSource>().at(static_cast<std::size_t>(position));
}

void pressPlay(engine::World& world) {
    ASSERT_TRUE(world.find("PlayButton")->getComponent<engine::UiButton>()->press());
}

TEST(HomePlay, PlayStartsANormalRunWithTheStageStartSoundAndFadesToTheStage) {
    GameWorldFixture app;
    engine::World& world = app.start("Home");
    world.store().writeInt("PorM", 1);  // a mission replay was played before
    app.steps(10);
    ASSERT_TRUE(source(world, sources::MainMusic).isPlaying());
    pressPlay(world);
    EXPECT_EQ(world.store().readInt("PorM"), 0) << "before the fade begins";
    EXPECT_TRUE(source(world, sources::MainMusic).isPaused());
    EXPECT_TRUE(source(world, sources::StageStart).isPlaying());
    EXPECT_EQ(world.fader().targetScene(), "SampleScene");
    EXPECT_EQ(world.fader().seconds(), 0.75f);
    EXPECT_TRUE(world.fader().isFading());
}

TEST(HomePlay, WithSoundOffPlayStillStartsTheRunAndNoSoundPlays) {
    GameWorldFixture app;
    engine::World& world = app.start("Home");
    world.store().writeInt("SE", 1);
    world.store().writeInt("PorM", 1);
    source(world, sources::MainMusic).stop();
    pressPlay(world);
    EXPECT_EQ(world.store().readInt("PorM"), 0);
    for (engine::AudioSource* s : world.find("BGMManager")->getComponents<engine::AudioSource>())
        EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(world.fader().targetScene(), "SampleScene");
}

// The way home from a stage: the stage music pauses, the main music resumes
// where PLAY paused it, and the fade takes 0.75 s out and 0.75 s back in.
TEST(HomePlay, TheHomeButtonHandsTheMusicBackAndFadesHome) {
    GameWorldFixture app;
    engine::World& world = app.start("Home");
    app.steps(25);
    game::BGMManager& sound = *game::findBGMManager(world);
    sound.Pause();  // as PLAY left it
    sound.PlayMission();
    const double pausedAt = source(world, sources::MainMusic).position();
    sound.PlayBGM1();  // as the stage screen starts it
    game::HomeManager& home = world.createObject("HomeButton").addComponent<game::HomeManager>();

    int loads = 0;
    world.addSceneListener([&](const std::string&) { ++loads; });
    home.OnClickHome();
    EXPECT_TRUE(source(world, sources::StageMusic).isPaused());
    EXPECT_TRUE(source(world, sources::MainMusic).isPlaying());
    EXPECT_NEAR(source(world, sources::MainMusic).position(), pausedAt, 1e-6) << "resumed, not restarted";
    EXPECT_EQ(world.fader().targetScene(), "Home");
    EXPECT_EQ(world.fader().seconds(), 0.75f);

    app.steps(37);
    EXPECT_EQ(loads, 0) << "still fading out after 0.74 s";
    app.steps(1);
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(world.sceneName(), "Home");
    app.steps(37);
    EXPECT_TRUE(world.fader().isFading()) << "fading back in";
    app.steps(1);
    EXPECT_FALSE(world.fader().isFading());
    EXPECT_TRUE(source(world, sources::MainMusic).isPlaying()) << "the kept sound manager plays on";
}

}  // namespace
