#include "app/pawdo/bench_run.h"

#include <sys/resource.h>
#include <unistd.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <vector>

#include "app/pawdo/app_paths.h"
#include "app/pawdo/reload_memory.h"
#include "app/pawdo/render_hook.h"
#include "app/pawdo/sdl_audio_output.h"
#include "app/pawdo/window.h"
#include "app/pawdo/world_start.h"
#include "app/sim/autopilot.h"
#include "app/sim/hunt_autopilot.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/save/save.h"
#include "engine/world/time.h"
#include "game/core/save_keys.h"
#include "game/core/scene_names.h"
#include "game/game_world.h"
#include "game/hunting/h_stage_manager.h"
#include "game/hunting/haunting_controller.h"

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kReloads = 100;  // stage reloads the memory figure follows

// Flushes after each line, so figures already measured reach a pipe or file even if a later
// measurement ends the run.
void emit(const nlohmann::ordered_json& line) {
    std::printf("%s\n", line.dump().c_str());
    std::fflush(stdout);
}

// Seconds since this process started, from the kernel's account of it.
double secondsSinceProcessStart() {
    std::ifstream statFile("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(statFile)), std::istreambuf_iterator<char>());
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0;
    uptimeFile >> uptime;
    // Field 22 (start time in clock ticks) comes after the command name's closing parenthesis.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    // The text after the parenthesis begins at field 3, so twenty reads leave field 22 in `field`.
    // The search for the parenthesis runs from the right because a command name may contain one
    // itself.
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    // Both values count from boot: with an uptime of 500.25 s and a start at tick 49000, 100 ticks
    // to the second, the process is 10.25 s old.
    return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The kernel keeps this as a high-water mark, so memory freed before the call still counts.
double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// The whole file name has to match, so S12.json gives 12 and S12.json.bak is passed over. A
// directory is listed in no set order; the numeric sort puts 2 before 10 and makes front() the
// lowest stage.
std::vector<int> stageNumbers(const std::filesystem::path& contentDir) {
    std::vector<int> numbers;
    const std::regex name("S([0-9]+)\\.json");
    for (const auto& entry : std::filesystem::directory_iterator(contentDir / "stages")) {
        std::smatch m;
        const std::string file = entry.path().filename().string();
        if (std::regex_match(file, m, name)) numbers.push_back(std::stoi(m[1]));
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// The stage is chosen through the store rather than by an argument, so both keys are written
// before the scene loads.
void loadStage(engine::World& world, int stage) {
    world.store().writeInt(std::string(game::keys::Now), stage);
    world.store().writeInt("PorM", 0);
    world.loadScene(game::scenes::SampleScene);
    world.runSceneStarts();
}

// The stage with the most objects once placed.
int largestStage(engine::World& world, const std::vector<int>& stages) {
    // Needs at least one stage, which runBench checks beforehand. The strict comparison below
    // keeps the lowest stage on a tie. The world is left on the last stage tried, not the best
    // one, so the caller loads the winner again.
    int best = stages.front();
    std::size_t most = 0;
    for (int stage : stages) {
        loadStage(world, stage);
        if (world.objectCount() > most) most = world.objectCount(), best = stage;
    }
    return best;
}

// Draws and shows each frame, waits for the GL to finish it, and keeps the
// time from the end of one frame to the end of the next.
class TimedRenderHook : public RenderHook {
public:
    using RenderHook::RenderHook;

    // The clock is read only after the GL has finished, so the time covers the drawing itself and
    // not just the handing over of commands. Pumping events keeps the window answering the desktop
    // during a long run, and its cost falls inside the measured frame.
    void render(engine::World& world) override {
        RenderHook::render(world);
        engine::GlRenderer::finish();
        SDL_PumpEvents();
        const Clock::time_point now = Clock::now();
        if (recording_) frames_.push_back(std::chrono::duration<double, std::milli>(now - last_).count());
        last_ = now;
    }
    // Timing starts now, so the first frame timed is the next one drawn.
    void record(bool on) {
        recording_ = on;
        // Without this reset the first frame of an attempt would also be charged with the scene
        // load that came before it.
        last_ = Clock::now();
    }
    const std::vector<double>& frames() const { return frames_; }

private:
    bool recording_ = false;
    // End of the previous frame, or the moment record() was last called, whichever is later.
    Clock::time_point last_;
    // Milliseconds per frame. Nothing clears the list, so the hunt's frames follow the stage's.
    std::vector<double> frames_;
};

// The stage played by the autopilot, attempt after attempt, until `count` frames are timed.
std::vector<double> playFrames(engine::World& world, TimedRenderHook& hook, int stage, int count) {
    // Compares with the hook's whole list, so this has to run before anything else is timed with
    // the same hook.
    while (hook.frames().size() < static_cast<std::size_t>(count)) {
        loadStage(world, stage);
        sim::Autopilot autopilot(world, [](const sim::AutopilotNote&) {});
        const std::size_t before = hook.frames().size();
        hook.record(true);
        // Each attempt is given only what is still wanted: with a count of 600 and 250 frames
        // timed, the next one gets 350.
        autopilot.run(count - static_cast<std::int64_t>(before));
        hook.record(false);
        if (hook.frames().size() == before) break;  // an attempt that ends at once would never fill the count
    }
    return hook.frames();
}

// The hunting scene at its largest prey group (the most prey), started.
int startLargestHunt(engine::World& world) {
    // The scene is loaded twice: once to look at its prey groups, then again with the chosen group
    // in the store. Only the index is carried across the second load, not the pointers into the
    // first scene.
    world.loadScene(game::scenes::HauntingMode2);
    world.runSceneStarts();
    const auto* stages = world.find("HStageManager")->getComponent<game::HStageManager>();
    int best = 0;
    std::size_t most = 0;
    // Empty slots are skipped and a tie keeps the lower index. If no group has any prey, group 0
    // stands.
    for (std::size_t group = 0; group < stages->Wolf.size(); ++group) {
        const engine::SceneObject* prey = stages->Wolf[group].get();
        if (prey && prey->children().size() > most) most = prey->children().size(), best = static_cast<int>(group);
    }
    world.store().writeInt(std::string(game::keys::HNow), best);
    world.loadScene(game::scenes::HauntingMode2);
    world.runSceneStarts();
    world.find("Wolf")->getComponent<game::HauntingController>()->StartHaunt();
    return best;
}

// The largest hunt played by the hunting autopilot, hunt after hunt.
std::vector<double> huntFrames(engine::World& world, TimedRenderHook& hook, int count, int& group) {
    // Marks where the stage's frames end, so the count and the returned range cover the hunt
    // alone.
    const std::size_t start = hook.frames().size();
    while (hook.frames().size() - start < static_cast<std::size_t>(count)) {
        // Set again for every hunt; the caller reports the group of the last one.
        group = startLargestHunt(world);
        sim::HuntAutopilot autopilot(world, [](const sim::AutopilotNote&) {});
        const std::size_t before = hook.frames().size();
        hook.record(true);
        autopilot.run(count - static_cast<std::int64_t>(before - start));
        hook.record(false);
        // A hunt that draws nothing would otherwise repeat for ever.
        if (hook.frames().size() == before) break;
    }
    return {hook.frames().begin() + static_cast<std::ptrdiff_t>(start), hook.frames().end()};
}

// Takes a copy, since sorting the caller's list would lose the order of the frames. The list must
// not be empty, or size() - 1 would wrap round; runBench returns before calling this with no
// frames.
double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    // Rounds to the nearest rank instead of interpolating. With 600 values the median is index 300
    // (299.5 + 0.5) and p99 is index 593 (593.01 + 0.5, cut down).
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

// Median, 99th percentile, the first frame (the one after the load) and the
// worst, which of the timed frames that was and how many medians it lasted:
// a hitch shows as a worst frame far above the rest.
nlohmann::ordered_json frameFigures(const std::vector<double>& frames) {
    const auto worst = std::max_element(frames.begin(), frames.end());
    const double median = percentile(frames, 0.5);
    return {{"frames", frames.size()}, {"medianMs", median}, {"p99Ms", percentile(frames, 0.99)},
            {"firstMs", frames.front()}, {"worstMs", *worst}, {"worstFrame", worst - frames.begin()}, {"worstToMedian", *worst / median}};
}

}  // namespace

int runBench(const Options& options) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("pawdo-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    // Cold start: a first run, as a new player's first launch, started as the game starts.
    WorldStart start([&] { return game::makeGameWorld({contentDirOf(options), data, 1, engine::Language::English}); },
                     [](engine::World& world) {
                         world.loadScene(game::scenes::First);
                         world.runSceneStarts();
                     });
    Window window({options.width, options.height, false, true, false});
    start.windowOpened();
    engine::GlRenderer renderer;
    // Sound as the game opens it (SDL_AUDIODRIVER=dummy plays into nothing),
    // so the first frame pays for whatever sound costs the game's.
    std::string soundProblem;
    std::unique_ptr<SdlAudioDevice> audio = SdlAudioDevice::open(soundProblem);
    if (!audio) std::fprintf(stderr, "pawdo: %s; measuring without sound\n", soundProblem.c_str());
    std::unique_ptr<engine::World> world = start.take();
    if (audio) world->addService<engine::AudioOutput>(std::make_unique<SdlAudioOutput>(*audio));
    TimedRenderHook& hook = world->addSystem(std::make_unique<TimedRenderHook>(renderer, window));
    world->tick(engine::Time::kPhysicsStep);
    engine::GlRenderer::finish();
    emit({{"figure", "cold start to first home frame"}, {"ms", secondsSinceProcessStart() * 1000.0},
          {"residentMB", residentMegabytes()}, {"context", engine::GlRenderer::contextDescription()}});

    const std::vector<int> stages = stageNumbers(contentDirOf(options));
    if (stages.empty()) {
        std::fprintf(stderr, "pawdo: no stage templates to measure\n");
        return 1;
    }
    // A new player's first stage, retried again and again from the start.
    const ReloadMemory reloads = measureReloads(*world, [&] { loadStage(*world, stages.front()); }, kReloads);
    emit({{"figure", "resident memory over stage reloads"}, {"stage", "S" + std::to_string(stages.front())},
          {"reloads", reloads.reloads}, {"afterFirstLoadMB", reloads.afterFirstLoadMB},
          {"afterFirstReloadMB", reloads.afterFirstReloadMB}, {"afterLastReloadMB", reloads.afterLastReloadMB},
          {"highestMB", reloads.highestMB},
          {"growthAfterFirstReloadMB", reloads.afterLastReloadMB - reloads.afterFirstReloadMB}});
    const int stage = largestStage(*world, stages);
    const std::vector<double> frames = playFrames(*world, hook, stage, options.benchFrames);
    if (frames.empty()) {
        std::fprintf(stderr, "pawdo: stage S%d drew no frame to time\n", stage);
        return 1;
    }
    const engine::FrameFacts& facts = renderer.lastFrame();
    nlohmann::ordered_json stageLine = {{"figure", "stage frame time"},
                                        {"stage", "S" + std::to_string(stage)},
                                        {"objects", world->objectCount()},
                                        {"meshes", facts.meshCount},
                                        {"drawCalls", facts.drawCalls},
                                        {"sceneVertices", facts.sceneVertices},
                                        {"window", {facts.windowSize.x, facts.windowSize.y}}};
    stageLine.update(frameFigures(frames));
    emit(stageLine);
    int group = 0;
    const std::vector<double> hunt = huntFrames(*world, hook, options.benchFrames, group);
    if (hunt.empty()) {
        std::fprintf(stderr, "pawdo: the hunting field drew no frame to time\n");
        return 1;
    }
    const engine::FrameFacts& huntFacts = renderer.lastFrame();
    nlohmann::ordered_json huntLine = {{"figure", "hunt frame time"},
                                       {"preyGroup", group},
                                       {"objects", world->objectCount()},
                                       {"meshes", huntFacts.meshCount},
                                       {"drawCalls", huntFacts.drawCalls},
                                       {"sceneVertices", huntFacts.sceneVertices},
                                       {"window", {huntFacts.windowSize.x, huntFacts.windowSize.y}}};
    huntLine.update(frameFigures(hunt));
    emit(huntLine);
    world.reset();
    std::filesystem::remove_all(data);
    emit({{"figure", "peak resident memory"}, {"MB", peakResidentMegabytes()}});
    return 0;
}

}  // namespace desktop
