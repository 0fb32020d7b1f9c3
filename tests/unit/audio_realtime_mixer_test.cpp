// The real-time mixer the sound device pulls from: its command queue keeps
// every operation in order without ever blocking, a sound the game starts
// on a tick is heard within one buffer of that tick, the pan puts a sound
// on the side asked for at an even loudness, and the limiter holds the
// whole game's sound within full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/internal/clip.h"
#include "engine/audio/internal/realtime_mixer.h"
#include "engine/audio/internal/spsc_queue.h"
#include "engine/audio/internal/sound_definition.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"
#include "tests/support/test_components.h"

namespace {

using engine::AudioSource;
using engine::RealtimeMixer;
using engine::VoiceCommand;

TEST(SpscQueue, NeverLosesOrReordersAcrossThreads) {
    engine::SpscQueue<std::uint32_t, 64> queue;
    constexpr std::uint32_t kItems = 200000;
    std::thread producer([&queue] {
        for (std::uint32_t i = 0; i < kItems;)
            if (queue.push(i)) ++i;  // a full queue refuses at once; try again
    });
    std::uint32_t expected = 0, mismatches = 0, item = 0;
    while (expected < kItems) {
        if (!queue.pop(item)) continue;
        mismatches += item != expected ? 1 : 0;
        ++expected;
    }
    producer.join();
    EXPECT_EQ(mismatches, 0u);
    EXPECT_FALSE(queue.pop(item)) << "nothing beyond what was pushed";
}

TEST(SpscQueue, AFullQueueRefusesWithoutOverwriting) {
    engine::SpscQueue<int, 4> queue;
    for (int i = 0; i < 4; ++i) ASSERT_TRUE(queue.push(i));
    EXPECT_FALSE(queue.push(99));
    int item = -1;
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(queue.pop(item));
        EXPECT_EQ(item, i);
    }
    EXPECT_FALSE(queue.pop(item));
}

// A sound device stand-in that renders on the test's thread and keeps both channels.
struct PulledOutput : engine::AudioOutput {
    std::shared_ptr<engine::AudioStream> stream;
    std::vector<float> heard;  // interleaved left, right
    bool wantsSamples() const override { return true; }
    int sampleRate() const override { return 48000; }
    void connect(std::shared_ptr<engine::AudioStream> to) override { stream = std::move(to); }
    void pull(std::size_t frames) {
        const std::size_t from = heard.size();
        heard.resize(from + 2 * frames);
        if (stream) stream->render(std::span<float>(heard).subspan(from));
    }
    std::int64_t frames() const { return static_cast<std::int64_t>(heard.size() / 2); }
};

// The device runs on its own clock beside the game's 0.02 s ticks: buffer n
// is pulled at n * buffer + phase frames. The source is started on a tick;
// its first sample must be out within one buffer of the frames played by then.
TEST(RealtimeMixer, ASourceStartedOnATickStartsWithinOneBuffer) {
    for (const std::int64_t buffer : {256, 512, 1024}) {
        for (const double phase : {0.0, 0.3, 0.7}) {
            testing_support::TestWorld world;
            engine::installAudio(*world);
            auto& output = world->addService<engine::AudioOutput>(std::make_unique<PulledOutput>());
            world->loadScene("AudioSources");
            world->runSceneStarts();
            engine::finishClipSynthesis(*world);
            world->find("Awake")->getComponent<AudioSource>()->stop();
            const std::int64_t tickFrames = 960;  // 0.02 s at 48 kHz
            const auto offset = static_cast<std::int64_t>(phase * static_cast<double>(buffer));
            std::int64_t now = 0, clockAtStart = -1;
            for (int tick = 0; tick < 20; ++tick, now += tickFrames) {
                // Every buffer the device pulls before this tick's moment.
                while (output.frames() + buffer + offset <= now + buffer) output.pull(static_cast<std::size_t>(buffer));
                if (tick == 7) world->find("Beep")->getComponent<AudioSource>()->play();
                world.tick();
                if (tick == 7) clockAtStart = output.frames();
            }
            const auto first = std::find_if(output.heard.begin(), output.heard.end(), [](float v) { return v != 0.0f; });
            ASSERT_NE(first, output.heard.end());
            const std::int64_t firstFrame = (first - output.heard.begin()) / 2;
            EXPECT_GE(firstFrame, clockAtStart) << "buffer " << buffer << ", phase " << phase;
            EXPECT_LE(firstFrame - clockAtStart, buffer + 1) << "its clip's first sample is silent"
                << "buffer " << buffer << ", phase " << phase;
        }
    }
}

std::shared_ptr<const engine::Clip> tone() {
    const char* text = R"({"effect": {"seconds": 0.5, "voices": [
        {"wave": "sine", "pitch": [[0, 440]], "amplitude": [[0, 0.5]]}]}})";
    return std::make_shared<const engine::Clip>(engine::parseSoundDefinition(text, "tone.json", "tone"));
}

struct Loudness {
    double left = 0, right = 0;  // RMS
};

Loudness playPanned(float pan) {
    const auto clip = tone();
    clip->samples();
    RealtimeMixer mixer(44100);
    VoiceCommand play;
    play.kind = VoiceCommand::Kind::Play;
    play.clip = clip.get();
    play.pan = pan;
    EXPECT_TRUE(mixer.send(play, clip));
    std::vector<float> out(2 * 8192);
    mixer.render(out);
    Loudness loud;
    for (std::size_t f = 2048; f < 8192; ++f) {  // past the fade in
        loud.left += static_cast<double>(out[2 * f]) * out[2 * f];
        loud.right += static_cast<double>(out[2 * f + 1]) * out[2 * f + 1];
    }
    loud.left = std::sqrt(loud.left / 6144);
    loud.right = std::sqrt(loud.right / 6144);
    return loud;
}

TEST(RealtimeMixer, PanPutsTheSoundOnItsSideAtAnEvenLoudness) {
    struct Case {
        float pan;
        int side;  // -1 louder left, 0 even, 1 louder right
    };
    const Case cases[] = {{-1, -1}, {-0.5f, -1}, {-0.1f, -1}, {0, 0}, {0.1f, 1}, {0.5f, 1}, {1, 1}};
    const Loudness centre = playPanned(0);
    const double centrePower = centre.left * centre.left + centre.right * centre.right;
    EXPECT_NEAR(centre.left, 0.5 / std::sqrt(2.0), 0.01) << "a centred sound plays at its own level on each side";
    for (const Case& c : cases) {
        const Loudness loud = playPanned(c.pan);
        const double difference = loud.right - loud.left;
        if (c.side == 0) EXPECT_NEAR(difference, 0, 1e-6) << c.pan;
        else EXPECT_GT(difference * c.side, 0.01) << c.pan;
        EXPECT_NEAR(loud.left * loud.left + loud.right * loud.right, centrePower, 0.01 * centrePower)
            << "equal power at pan " << c.pan;
    }
    EXPECT_LT(playPanned(-1).right, 1e-4) << "all the way left leaves the right side silent";
}

// The shipped home screen with every sound of the sound manager at full
// volume at once, effects thrown hard left and right, started again at
// several places over the loops: no sample beyond full scale.
TEST(RealtimeMixer, TheLimiterHoldsEverySoundAtOnceWithinFullScale) {
    testing_support::TempDir dir;
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dir.path(), 1, engine::Language::English});
    auto& output = world->addService<engine::AudioOutput>(std::make_unique<PulledOutput>());
    world->loadScene("Home");
    world->runSceneStarts();
    engine::finishClipSynthesis(*world);
    const std::vector<AudioSource*> sources = world->find("BGMManager")->getComponents<AudioSource>();
    ASSERT_GE(sources.size(), 15u);
    float peak = 0;
    for (const double gapSeconds : {0.0, 3.1, 11.7, 24.2, 40.5}) {
        output.pull(static_cast<std::size_t>(gapSeconds * 48000));
        for (std::size_t i = 0; i < sources.size(); ++i) {
            sources[i]->volume = 1;
            sources[i]->pan = sources[i]->loop ? 0.0f : (i % 2 ? 1.0f : -1.0f);
            sources[i]->play();
        }
        world->tick(engine::Time::kPhysicsStep);
        const std::size_t from = output.heard.size();
        output.pull(2 * 48000);
        for (std::size_t i = from; i < output.heard.size(); ++i) peak = std::max(peak, std::abs(output.heard[i]));
    }
    EXPECT_LE(peak, 1.0f);
    auto* mixer = dynamic_cast<RealtimeMixer*>(output.stream.get());
    ASSERT_NE(mixer, nullptr);
    EXPECT_LT(mixer->leastLimiterGain(), 0.8f) << "the sum went well beyond full scale, so the limiter had work";
    EXPECT_GT(peak, 0.9f) << "and it turned the sound down no more than needed";
}

}  // namespace
