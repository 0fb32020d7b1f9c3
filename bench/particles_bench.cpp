// The particles' cost on the CPU in a busy moment of a stage: the goal's
// confetti, a tower breaking and a coin's sparkles all in the air at once,
// moved on and turned into the scene pass's triangles every frame.
#include <benchmark/benchmark.h>

#include <string_view>

#include "engine/device/debug_log.h"
#include "engine/render/gl/internal/particle_drawer.h"
#include "engine/render/particles.h"
#include "game/feedback/effects.h"

namespace {

struct BusyMoment {
    engine::DebugLog log;
    engine::ParticleSystem effects{log, 0};  // only the definitions
    engine::ParticlePool pool{engine::ParticleSystem::kDefaultCapacity};

    BusyMoment() { game::effects::defineEffects(effects); }
    void burst(std::string_view name, const engine::Vec3& at) { pool.burst(*effects.find(name), at); }
    void start() {
        namespace fx = game::effects;
        burst(fx::GoalConfetti, {0, 1, 0});
        for (float y : {0.45f, 1.35f, 2.15f}) {
            burst(fx::TowerDust, {2, y, 3});
            burst(fx::TowerDebris, {2, y, 3});
        }
        burst(fx::CoinSparkle, {-1, 0.4f, 1});
    }
};

void BM_ParticlesBusyFrame(benchmark::State& state) {
    BusyMoment moment;
    const engine::CameraView view;
    engine::SceneBatch batch;
    constexpr float kFrame = 1.0f / 60;
    int frame = 0;
    double live = 0, vertices = 0;
    for (auto _ : state) {
        if (frame++ % 30 == 0) moment.start();  // a fresh moment every half second
        moment.pool.advance(kFrame);
        engine::buildParticleBatch(moment.pool.live(), view, batch);
        live += static_cast<double>(moment.pool.live().size());
        vertices += static_cast<double>(batch.size());
        benchmark::DoNotOptimize(batch.data());
    }
    state.counters["particles"] = benchmark::Counter(live, benchmark::Counter::kAvgIterations);
    state.counters["vertices"] = benchmark::Counter(vertices, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ParticlesBusyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
