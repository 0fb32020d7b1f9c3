// Audio sources and the mixer: what play, pause, unPause and stop do from
// each state, how the mixer moves sources on (unscaled time, loops wrap,
// one-shots end), and that a headless world keeps the same time as one
// with a sound device while making no samples.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/internal/clip.h"
#include "tests/support/test_components.h"

namespace {

using engine::AudioSource;
using testing_support::TestWorld;

// The tests act on sources in an AudioWorld, advance it by whole ticks and compare playing, paused
// and position. An operation changes the state at once, while the position moves on when the world
// ticks. With a device, the mixed samples also gather in CaptureOutput, where the Mixer tests
// measure them by count and by peak. Positions are in seconds of the clip.
constexpr double kTick = engine::Time::kPhysicsStep;

// A sound device stand-in: pulls from the mixer as a device would, on the
// test's thread, and keeps the left channel of what it hears.
struct CaptureOutput : engine::AudioOutput {
    std::vector<float> heard;
    std::shared_ptr<engine::AudioStream> stream;
    double owed = 0;
    bool wantsSamples() const override { return true; }
    int sampleRate() const override { return 48000; }
    void connect(std::shared_ptr<engine::AudioStream> to) override { stream = std::move(to); }
    void pull(double seconds) {
        owed += seconds * sampleRate();
        const auto frames = static_cast<std::size_t>(owed);
        owed -= static_cast<double>(frames);
        std::vector<float> stereo(2 * frames);
        if (stream) stream->render(stereo);
        for (std::size_t f = 0; f < frames; ++f) heard.push_back(stereo[2 * f]);
    }
};

// Frames over which the mixer glides to a new volume, and a fade out ends.
constexpr std::size_t kGlide = 200;

// The fixture scene with the audio module installed: "Beep" is a 0.5 s
// one-shot, "Loop" and "Twin" loop a 1 s clip, "Awake" plays on awake.
struct AudioWorld {
    TestWorld world;
    explicit AudioWorld(bool withDevice = false) {
        engine::installAudio(*world);
        if (withDevice) capture = &world->addService<engine::AudioOutput>(std::make_unique<CaptureOutput>());
        world->loadScene("AudioSources");
        world->runSceneStarts();
        engine::finishClipSynthesis(*world);
    }
    AudioSource& source(const char* name) { return *world->find(name)->getComponent<AudioSource>(); }
    // Frames of `s` seconds, the device (if any) pulling each frame's sound after it.
    void seconds(double s) {
        for (long n = std::lround(s / kTick); n > 0; --n) {
            world.tick();
            if (capture) capture->pull(kTick);
        }
    }
    CaptureOutput* capture = nullptr;
};

struct Expected {
    bool playing;
    bool paused;
    double position;
};

// The tolerance takes up the rounding of many small time steps added together, and `when` tells
// which row or step failed.
void expectState(const AudioSource& source, Expected expected, const std::string& when) {
    EXPECT_EQ(source.isPlaying(), expected.playing) << when;
    EXPECT_EQ(source.isPaused(), expected.paused) << when;
    EXPECT_NEAR(source.position(), expected.position, 1e-4) << when;
}

// The action is a function rather than a name, so a row can chain operations, as "unPause after
// stop" does.
struct TransitionCase {
    const char* name;
    const char* from;  // "stopped", "playing" (at 0.2 s) or "paused" (at 0.2 s)
    std::function<void(AudioSource&)> action;
    Expected right;       // just after the action
    Expected tenthLater;  // after another 0.1 s of frames
};

TEST(AudioSource, EachOperationFromEachState) {
    const auto play = [](AudioSource& s) { s.play(); };
    const auto pause = [](AudioSource& s) { s.pause(); };
    const auto unPause = [](AudioSource& s) { s.unPause(); };
    const auto stop = [](AudioSource& s) { s.stop(); };
    const TransitionCase cases[] = {
        {"play a stopped source", "stopped", play, {true, false, 0}, {true, false, 0.1}},
        {"play starts again from the beginning", "playing", play, {true, false, 0}, {true, false, 0.1}},
        {"play a paused source starts from the beginning", "paused", play, {true, false, 0}, {true, false, 0.1}},
        {"pause holds the position", "playing", pause, {false, true, 0.2}, {false, true, 0.2}},
        {"pause a paused source", "paused", pause, {false, true, 0.2}, {false, true, 0.2}},
        {"pause a stopped source", "stopped", pause, {false, false, 0}, {false, false, 0}},
        {"unPause continues from the position", "paused", unPause, {true, false, 0.2}, {true, false, 0.3}},
        {"unPause a playing source", "playing", unPause, {true, false, 0.2}, {true, false, 0.3}},
        {"unPause a stopped source", "stopped", unPause, {false, false, 0}, {false, false, 0}},
        {"stop a playing source rewinds", "playing", stop, {false, false, 0}, {false, false, 0}},
        {"stop a paused source rewinds", "paused", stop, {false, false, 0}, {false, false, 0}},
        {"unPause after stop", "paused", [](AudioSource& s) { s.stop(); s.unPause(); }, {false, false, 0}, {false, false, 0}},
    };
    for (const TransitionCase& c : cases) {
        // A fresh world for each row keeps one row's state out of the next.
        AudioWorld audio;
        AudioSource& beep = audio.source("Beep");
        // "stopped" needs no work, as "Beep" does not play when loaded. The other rows start 0.2 s
        // in and end at 0.3 s at the latest, short of the 0.5 s clip, so the end of the clip
        // cannot explain a stop.
        if (std::string(c.from) != "stopped") {
            beep.play();
            audio.seconds(0.2);
            if (std::string(c.from) == "paused") beep.pause();
        }
        c.action(beep);
        expectState(beep, c.right, c.name);
        audio.seconds(0.1);
        expectState(beep, c.tenthLater, std::string(c.name) + ", 0.1 s later");
    }
}

TEST(AudioSource, OneShotsStopAtTheirEndAndLoopsWrap) {
    AudioWorld audio;
    AudioSource& beep = audio.source("Beep");
    AudioSource& loop = audio.source("Loop");
    beep.play();
    loop.play();
    audio.seconds(0.46);
    expectState(beep, {true, false, 0.46}, "a one-shot before its end");
    // Three more ticks bring "Beep" to 0.52 s, past its 0.5 s, while "Loop" is still inside its
    // first round.
    audio.seconds(0.06);
    expectState(beep, {false, false, 0}, "a one-shot past its end stops and rewinds");
    audio.seconds(0.7);
    expectState(loop, {true, false, 0.22}, "a loop 1.22 s in wraps to 0.22 s");
    EXPECT_NEAR(loop.length(), 1.0, 1e-6);
}

TEST(AudioSource, TimeRunsUnscaledAndHoldsWhileHidden) {
    AudioWorld audio;
    AudioSource& loop = audio.source("Loop");
    loop.play();
    // On scaled time, 0.4 s of frames would move the source by just 0.1 s.
    audio.world->time().timeScale = 0.25f;
    audio.seconds(0.4);
    expectState(loop, {true, false, 0.4}, "a slowed game clock does not slow the music");

    // Hiding stops the source instead of pausing it: the position goes back to 0 and no pause is
    // left to lift.
    audio.world->find("Loop")->setShown(false);
    expectState(loop, {false, false, 0}, "hiding the object stops its source");
    loop.play();
    EXPECT_FALSE(loop.isPlaying()) << "a hidden source cannot be started";
}

TEST(AudioSource, PlayOnAwakePlaysWhenCreatedAndWhenShownAgain) {
    AudioWorld audio;
    AudioSource& awake = audio.source("Awake");
    EXPECT_TRUE(awake.isPlaying());
    EXPECT_FALSE(audio.source("Loop").isPlaying()) << "playOnAwake is off unless set";
    // Moves the source away from 0, so the 0 expected below can only come from a new start.
    audio.seconds(0.3);
    engine::SceneObject& object = awake.object();
    object.setShown(false);
    object.setShown(true);
    expectState(awake, {true, false, 0}, "shown again, it plays from the beginning");
}

// A headless world must keep exactly the time a world with a sound device
// keeps; only the device world makes samples.
TEST(Mixer, HeadlessKeepsTheSameTimeWithoutMakingSamples) {
    AudioWorld headless;
    AudioWorld device(true);
    for (AudioWorld* audio : {&headless, &device}) {
        audio->source("Beep").play();
        audio->source("Loop").play();
        audio->seconds(0.3);
        audio->source("Loop").pause();
        audio->seconds(0.2);
        audio->source("Loop").unPause();
        audio->world->tick(0.013f);
        audio->world->tick(0.3f);
        audio->world->tick(0.0f);
    }
    for (const char* name : {"Beep", "Loop", "Awake"}) {
        EXPECT_EQ(headless.source(name).position(), device.source(name).position()) << name;
        EXPECT_EQ(headless.source(name).isPlaying(), device.source(name).isPlaying()) << name;
    }
    EXPECT_FALSE(headless.source("Loop").clipData()->isSynthesized()) << "headless, no clip is synthesized";
    EXPECT_TRUE(device.source("Loop").clipData()->isSynthesized());

    device.capture->heard.clear();
    device.capture->pull(0.1);
    EXPECT_GT(*std::max_element(device.capture->heard.begin(), device.capture->heard.end()), 0.1f)
        << "the device hears the loop that plays on";
}

TEST(Mixer, TheDeviceHearsPlayingSourcesOnly) {
    AudioWorld audio(true);
    audio.source("Awake").stop();
    std::vector<float>& heard = audio.capture->heard;
    const auto peak = [&heard](std::size_t from) {
        float p = 0;
        for (std::size_t i = from; i < heard.size(); ++i) p = std::max(p, std::abs(heard[i]));
        return p;
    };
    audio.seconds(0.1);
    EXPECT_EQ(peak(0), 0.0f) << "nothing plays";
    audio.source("Beep").play();
    std::size_t from = heard.size();
    audio.seconds(0.2);
    EXPECT_GT(peak(from), 0.3f);
    audio.source("Beep").volume = 0.25f;
    from = heard.size();
    audio.seconds(0.1);
    EXPECT_LT(peak(from + kGlide), 0.25f) << "volume scales the source";
    audio.source("Beep").pause();
    from = heard.size();
    audio.seconds(0.1);
    EXPECT_EQ(peak(from + kGlide), 0.0f) << "a paused source is silent";
}

TEST(Mixer, SourcesOfOneClipShareItAndAMissingClipIsLogged) {
    AudioWorld audio;
    // The pointers are compared, not the contents: two sources naming one clip must hold the same
    // object.
    EXPECT_EQ(audio.source("Loop").clipData(), audio.source("Twin").clipData());

    AudioSource& stray = audio.world->createObject("Stray").addComponent<AudioSource>();
    stray.clip = "NoSuchSound";
    stray.play();
    EXPECT_EQ(stray.clipData(), nullptr);
    const auto& lines = audio.world->log().lines();
    // Counting the matching lines, instead of looking for one, also catches a message repeated by
    // later calls.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("NoSuchSound") != std::string::npos; }),
              1)
        << "the missing definition is named in the log, once";
    EXPECT_TRUE(stray.isPlaying()) << "the source keeps its state without a clip";
    // Without a clip there is no length to play through, so the first tick ends the source, which
    // does not loop.
    audio.world.tick();
    EXPECT_FALSE(stray.isPlaying()) << "a one-shot without a clip has nothing left to play";
}

}  // namespace
