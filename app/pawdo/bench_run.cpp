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
#include <vector>

#include "app/pawdo/app_paths.h"
#include "app/pawdo/render_hook.h"
#include "app/pawdo/window.h"
#include "engine/input/input_system.h"
#include "engine/render/gl/gl_api.h"
#include "engine/render/gl/gl_renderer.h"
#include "engine/save/save_store.h"
#include "engine/world/time.h"
#include "game/core/save_keys.h"
#include "game/core/scene_names.h"
#include "game/game_world.h"

namespace desktop {

namespace {

using Clock = std::chrono::steady_clock;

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
    for (int i = 3; i <= 22 && fields >> field; ++i) {
    }
    return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double peakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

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

void loadStage(engine::World& world, int stage) {
    world.store().writeInt(std::string(game::keys::Now), stage);
    world.store().writeInt("PorM", 0);
    world.loadScene(game::scenes::SampleScene);
    world.runSceneStarts();
}

// The stage with the most objects once placed.
int largestStage(engine::World& world, const std::vector<int>& stages) {
    int best = stages.front();
    std::size_t most = 0;
    for (int stage : stages) {
        loadStage(world, stage);
        if (world.objectCount() > most) most = world.objectCount(), best = stage;
    }
    return best;
}

double percentile(std::vector<double> values, double p) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(p * static_cast<double>(values.size() - 1) + 0.5);
    return values[std::min(index, values.size() - 1)];
}

}  // namespace

int runBench(const Options& options) {
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("pawdo-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);

    // Cold start: a first run, as a new player's first launch.
    Window window({options.width, options.height, false, true});
    engine::GlRenderer renderer;
    auto world = game::makeGameWorld({contentDirOf(options), data, 1, engine::Language::English});
    world->addSystem(std::make_unique<RenderHook>(renderer, window));
    world->loadScene(game::scenes::First);
    world->runSceneStarts();
    world->tick(engine::Time::kPhysicsStep);
    glFinish();
    emit({{"figure", "cold start to first home frame"}, {"ms", secondsSinceProcessStart() * 1000.0},
          {"context", engine::GlRenderer::contextDescription()}});

    const std::vector<int> stages = stageNumbers(contentDirOf(options));
    if (stages.empty()) {
        std::fprintf(stderr, "pawdo: no stage templates to measure\n");
        return 1;
    }
    const int stage = largestStage(*world, stages);
    loadStage(*world, stage);
    engine::requireInputSystem(*world).devices().scripted().setMove({0, 1});
    std::vector<double> frames;
    for (int i = 0; i < options.benchFrames; ++i) {
        const auto start = Clock::now();
        world->tick(1.0f / 60.0f);
        glFinish();
        frames.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        SDL_PumpEvents();
    }
    const engine::FrameFacts& facts = renderer.lastFrame();
    emit({{"figure", "stage frame time"}, {"stage", "S" + std::to_string(stage)}, {"objects", world->objectCount()},
          {"meshes", facts.meshCount}, {"drawCalls", facts.drawCalls}, {"sceneVertices", facts.sceneVertices},
          {"window", {facts.windowSize.x, facts.windowSize.y}}, {"frames", frames.size()},
          {"medianMs", percentile(frames, 0.5)}, {"p99Ms", percentile(frames, 0.99)}});
    world.reset();
    std::filesystem::remove_all(data);
    emit({{"figure", "peak resident memory"}, {"MB", peakResidentMegabytes()}});
    return 0;
}

}  // namespace desktop
