// The sound manager and the sound switches on the shipped home screen: the
// main music starts with the app unless sound is off, switching sound off
// pauses only the main music, switching on resumes it or starts it afresh,
// and while sound is off no operation touches any source.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/save/save.h"
#include "game/audio/bgm_manager.h"
#include "game/audio/se_settings.h"
#include "game/audio/sound_manager.h"
#include "game/audio/source_roles.h"
#include "tests/support/game_world_fixture.h"

namespace {

namespace sources = game::sources;
using engine::AudioSource;

// Every test builds its own HomeWithSwitches, launches the home scene, drives the managers or the
// switches and reads the sources on the "BGMManager" object back. launch has to come before the
// accessors, which look objects up by name and follow the result without a null check. A
// SourceState per source makes one snapshot of the whole object, so a test can also show that the
// other sources did not move. The operations table feeds two tests: one wants just the tabled
// source to change, the other wants no change at all while "SE" is 1.
struct SourceState {
    bool playing;
    bool paused;
    double position;
    // Positions are compared exactly, with no tolerance. That suits two snapshots with no frame
    // between them; after frames have run the tests use EXPECT_NEAR instead.
    friend bool operator==(const SourceState&, const SourceState&) = default;
};

// The home screen with a sound switch display: "SoundOn", "SoundOff" and
// objects carrying SoundManager and SESettings, as a menu would hold them.
struct HomeWithSwitches : testing_support::GameWorldFixture {
    // The "SE" key is 1 for sound off and 0 for sound on. A call with `se` destroys the current
    // world, so references to managers or sources fetched before it must not be used afterwards.
    engine::World& launch(std::optional<int> se = std::nullopt) {
        if (se) {
            // Written while the app is closed, as a previous run would have.
            world.reset();
            engine::DebugLog quiet;
            auto store = engine::SaveStore::open(dataDir.path(), quiet);
            store->writeInt("SE", *se);
            // The value has to be committed before start builds the next world, which reads it
            // while starting.
            store->commit();
        }
        engine::World& w = start("Home");
        // Both display objects must exist before the components are added and started: by the time
        // launch returns, one of them is hidden to match "SE".
        w.createObject("SoundOn");
        w.createObject("SoundOff");
        w.createObject("Settings").addComponent<game::SoundManager>();
        w.createObject("SettingsMenu").addComponent<game::SESettings>();
        w.runSceneStarts();
        return w;
    }

    game::BGMManager& manager() { return *game::findBGMManager(*world); }
    game::SoundManager& soundManager() { return *world->find("Settings")->getComponent<game::SoundManager>(); }
    game::SESettings& seSettings() { return *world->find("SettingsMenu")->getComponent<game::SESettings>(); }
    // `position` is the place of the component on its object and has to agree with the constants
    // in game::sources. An index past the end throws from at().
    AudioSource& source(int position) {
        return *world->find("BGMManager")->getComponents<AudioSource>().at(static_cast<std::size_t>(position));
    }
    // Entries stand in component order, so states()[i] and source(i) mean the same source.
    std::vector<SourceState> states() {
        std::vector<SourceState> all;
        for (AudioSource* s : world->find("BGMManager")->getComponents<AudioSource>())
            all.push_back({s->isPlaying(), s->isPaused(), s->position()});
        return all;
    }
    int key(const char* name) { return world->store().readInt(name); }
    // The tests rely on find passing over hidden objects. A misspelt name therefore looks the same
    // as a hidden object.
    bool shown(const char* name) { return world->find(name) != nullptr; }
    // Adding 0.5 rounds to the nearest step. 0.3 / 0.02 can come out just under 15 in floating
    // point, and the cast alone would then run 14 steps.
    void seconds(double s) { steps(static_cast<int>(s / engine::Time::kPhysicsStep + 0.5)); }
};

TEST(SoundManager, HomeCarriesFifteenSourcesWithTheThreeMusicsLooping) {
    HomeWithSwitches app;
    app.launch();
    // Asserted rather than expected, because source(i) below would throw on a shorter list.
    ASSERT_EQ(app.states().size(), static_cast<std::size_t>(sources::Count));
    for (int i = 0; i < sources::Count; ++i) {
        // These three must loop and every other source must be a one-shot, so a loop flag set by
        // mistake fails as well as a missing one.
        const bool music = i == sources::MainMusic || i == sources::StageMusic || i == sources::Run;
        EXPECT_EQ(app.source(i).loop, music) << sources::roleNames[static_cast<std::size_t>(i)];
        EXPECT_NE(app.source(i).clipData(), nullptr) << sources::roleNames[static_cast<std::size_t>(i)];
    }
}

TEST(SoundManager, StartingTheAppStartsTheMainMusicUnlessSoundIsOff) {
    HomeWithSwitches app;
    app.launch();
    EXPECT_TRUE(app.source(sources::MainMusic).isPlaying());
    EXPECT_EQ(app.key("BGMSintyoku"), 1);
    EXPECT_TRUE(app.shown("SoundOn"));
    EXPECT_FALSE(app.shown("SoundOff"));

    // The key was 1 after the first start and must be 0 after this one: it records whether the run
    // began with the main music.
    app.launch(1);
    EXPECT_FALSE(app.source(sources::MainMusic).isPlaying());
    // Not paused either: the source was never started, so there is no pause for a later resume to
    // lift.
    EXPECT_FALSE(app.source(sources::MainMusic).isPaused());
    EXPECT_EQ(app.key("BGMSintyoku"), 0);
    EXPECT_FALSE(app.shown("SoundOn"));
    EXPECT_TRUE(app.shown("SoundOff"));
}

// Home entered again (back from a stage): the kept sound manager goes on,
// neither restarted nor doubled.
TEST(SoundManager, OneSoundManagerLivesAcrossSceneLoads) {
    HomeWithSwitches app;
    app.launch();
    // Pausing first makes a restart visible, since a second copy starting the music would turn the
    // paused source into a playing one.
    app.manager().Pause();
    app.world->loadScene("Home");
    app.world->runSceneStarts();
    // A few frames pass so that anything a second copy puts off until after the load would show
    // too.
    app.seconds(0.1);
    EXPECT_TRUE(app.source(sources::MainMusic).isPaused()) << "the new copy did not start the music again";
    app.manager().Restart();
    EXPECT_TRUE(app.source(sources::MainMusic).isPlaying());
    // find hands back one object and says nothing of others. With that one renamed, a further hit
    // could only be a second object of the same name.
    app.world->find("BGMManager")->setName("seen");
    EXPECT_EQ(app.world->find("BGMManager"), nullptr) << "exactly one sound manager";
}

TEST(SoundManager, SwitchingOffWhileTheStageMusicPlaysPausesOnlyTheMainMusic) {
    HomeWithSwitches app;
    app.launch();
    app.manager().PlayBGM1();
    app.manager().StartRun();
    app.seconds(0.3);
    app.soundManager().onSoundOff();
    EXPECT_EQ(app.key("SE"), 1);
    EXPECT_TRUE(app.source(sources::MainMusic).isPaused());
    EXPECT_FALSE(app.shown("SoundOn"));
    EXPECT_TRUE(app.shown("SoundOff"));
    app.seconds(0.2);
    EXPECT_TRUE(app.source(sources::StageMusic).isPlaying());
    // 0.3 s before the switch and 0.2 s after it make 0.5 s, so the switch caused no gap.
    EXPECT_NEAR(app.source(sources::StageMusic).position(), 0.5, 1e-4) << "the stage music plays on";
    app.manager().PauseBGM1();
    app.manager().StopRun();
    EXPECT_TRUE(app.source(sources::StageMusic).isPlaying()) << "and cannot be paused while sound is off";
    EXPECT_TRUE(app.source(sources::Run).isPlaying()) << "nor the running sound stopped";
}

TEST(SoundManager, OffThenOnResumesTheMainMusicWhereItPaused) {
    HomeWithSwitches app;
    app.launch();
    app.seconds(0.4);
    app.soundManager().onSoundOff();
    app.seconds(0.6);
    app.soundManager().onSoundOn();
    EXPECT_EQ(app.key("SE"), 0);
    EXPECT_TRUE(app.shown("SoundOn"));
    EXPECT_FALSE(app.shown("SoundOff"));
    EXPECT_TRUE(app.source(sources::MainMusic).isPlaying());
    // The 0.6 s spent switched off must not count. A source running on silently would have moved
    // past 0.4, and one started afresh would stand at 0.
    EXPECT_NEAR(app.source(sources::MainMusic).position(), 0.4, 1e-4);
}

// Here the run begins with "BGMSintyoku" at 0, and switching does not change it. The second
// onSoundOn therefore starts from 0 as well, although the source was paused 0.5 s in, where the
// test above resumes.
TEST(SoundManager, StartedWithSoundOffOnStartsTheMainMusicFromTheBeginningEveryTime) {
    HomeWithSwitches app;
    app.launch(1);
    app.soundManager().onSoundOn();
    EXPECT_TRUE(app.source(sources::MainMusic).isPlaying());
    EXPECT_EQ(app.source(sources::MainMusic).position(), 0);
    app.seconds(0.5);
    app.soundManager().onSoundOff();
    EXPECT_TRUE(app.source(sources::MainMusic).isPaused());
    app.soundManager().onSoundOn();
    EXPECT_TRUE(app.source(sources::MainMusic).isPlaying());
    EXPECT_EQ(app.source(sources::MainMusic).position(), 0) << "BGMSintyoku stays 0 for the whole run";
    EXPECT_EQ(app.key("BGMSintyoku"), 0);
}

TEST(SESettings, OffAndOnPauseAndResumeButLeaveTheDisplayAlone) {
    HomeWithSwitches app;
    app.launch();
    app.seconds(0.3);
    app.seSettings().OFF();
    EXPECT_EQ(app.key("SE"), 1);
    EXPECT_TRUE(app.source(sources::MainMusic).isPaused());
    app.seconds(0.2);
    app.seSettings().ON();
    EXPECT_EQ(app.key("SE"), 0);
    EXPECT_TRUE(app.source(sources::MainMusic).isPlaying());
    EXPECT_NEAR(app.source(sources::MainMusic).position(), 0.3, 1e-4);
    // Switched off once more so that the display is checked with "SE" at 1: it still shows what
    // launch left there.
    app.seSettings().OFF();
    EXPECT_TRUE(app.shown("SoundOn")) << "the display is SoundManager's alone";
    EXPECT_FALSE(app.shown("SoundOff"));
}

// ON clears "SE" and lifts a pause but does not start a source, and here the main music was never
// started.
TEST(SESettings, OnAfterAStartWithSoundOffLeavesTheMainMusicSilent) {
    HomeWithSwitches app;
    app.launch(1);
    app.seSettings().ON();
    EXPECT_EQ(app.key("SE"), 0);
    app.seconds(0.2);
    EXPECT_FALSE(app.source(sources::MainMusic).isPlaying());
    app.soundManager().onSoundOn();
    EXPECT_TRUE(app.source(sources::MainMusic).isPlaying()) << "onSoundOn would start it";
}

// The effect word does two jobs: prepare picks the starting state by it and expectedAfter the
// wanted result.
struct OperationCase {
    const char* operation;
    int position;
    const char* effect;  // "play" (from the beginning), "pause", "resume" or "stop"
};

// Both BGMManager tests below walk this table, so an operation without a row is covered by
// neither.
const OperationCase operations[] = {
    {"Play", sources::MainMusic, "play"},         {"Pause", sources::MainMusic, "pause"},
    {"Restart", sources::MainMusic, "resume"},    {"PlayMission", sources::StageStart, "play"},
    {"OpenSomething", sources::Open, "play"},     {"CloseSomething", sources::Close, "play"},
    {"Deny", sources::Deny, "play"},              {"Clear", sources::Clear, "play"},
    {"Fail", sources::Fail, "play"},              {"GetCoin", sources::Coin, "play"},
    {"PlayBGM1", sources::StageMusic, "play"},    {"PauseBGM1", sources::StageMusic, "pause"},
    {"UnPauseBGM1", sources::StageMusic, "resume"}, {"StartRun", sources::Run, "play"},
    {"StopRun", sources::Run, "stop"},            {"Jump", sources::Jump, "play"},
    {"Switch", sources::Switch, "play"},          {"HitWall", sources::HitWall, "play"},
    {"BreakAll", sources::BreakAll, "play"},      {"GetWolf", sources::NewWolf, "play"},
};

// Each source is brought to the state its operation changes: playing 0.1 s
// in for play, pause and stop; paused 0.1 s in for resume.
void prepare(HomeWithSwitches& app, const OperationCase& c) {
    AudioSource& target = app.source(c.position);
    // Starting the source even for "play" makes the rewind visible: without it the position would
    // stay at 0.1. The clip must last longer than 0.1 s, or a one-shot would end before the
    // operation is called.
    target.play();
    app.seconds(0.1);
    if (std::string(c.effect) == "resume") target.pause();
}

// The values are playing, paused and position, with 0.1 being where prepare left the source. Any
// word other than the three tested is taken as "stop".
SourceState expectedAfter(const OperationCase& c) {
    const std::string effect = c.effect;
    if (effect == "play") return {true, false, 0};
    if (effect == "pause") return {false, true, 0.1};
    if (effect == "resume") return {true, false, 0.1};
    return {false, false, 0};
}

// Called by name, as a button or a script calls them.
void call(game::BGMManager& manager, const char* operation) {
    // A fatal assertion leaves this helper but not the calling test, which still goes on to
    // compare the states.
    ASSERT_TRUE(engine::ComponentRegistry::call(manager, operation, std::nullopt)) << operation;
}

TEST(BGMManager, EachOperationDrivesItsOwnSource) {
    for (const OperationCase& c : operations) {
        HomeWithSwitches app;
        app.launch();
        // The start left the main music playing. Stopping it leaves the source that prepare starts
        // as the one in use.
        app.source(sources::MainMusic).stop();
        prepare(app, c);
        // All entries but one keep their snapshot, so an operation that also moves a second source
        // fails.
        std::vector<SourceState> expected = app.states();
        expected[static_cast<std::size_t>(c.position)] = expectedAfter(c);
        call(app.manager(), c.operation);
        const std::vector<SourceState> actual = app.states();
        for (std::size_t i = 0; i < actual.size(); ++i) {
            EXPECT_EQ(actual[i].playing, expected[i].playing) << c.operation << ", source " << i;
            EXPECT_EQ(actual[i].paused, expected[i].paused) << c.operation << ", source " << i;
            EXPECT_NEAR(actual[i].position, expected[i].position, 1e-4) << c.operation << ", source " << i;
        }
    }
}

TEST(BGMManager, WhileSoundIsOffNoOperationTouchesAnySource) {
    for (const OperationCase& c : operations) {
        HomeWithSwitches app;
        app.launch();
        app.source(sources::MainMusic).stop();
        prepare(app, c);
        // The key is written straight to the store, after prepare. Going through a switch would
        // pause the main music and disturb the states, and the late write shows that the
        // operations go by the key at the time of the call.
        app.world->store().writeInt("SE", 1);
        const std::vector<SourceState> before = app.states();
        call(app.manager(), c.operation);
        EXPECT_EQ(app.states(), before) << c.operation;
    }
}

}  // namespace
