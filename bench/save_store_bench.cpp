// What the save-store commit at the end of every tick costs: nothing on an
// idle tick, and a single transaction on a tick that wrote keys. The store
// lives in TMPDIR (or /tmp); a tmpfs there hides the cost of fsync.
#include "engine/save/save.h"
#include "engine/save/internal/save_connection.h"

#include <benchmark/benchmark.h>

#include <stdlib.h>

#include <array>
#include <string>
#include "tests/support/temp_dir.h"

namespace {

// The keys a cleared stage and a level-up touch, as a busy tick would.
const std::array<std::string, 10> tickKeys = {"Coins",  "Now",    "PorM",   "Mission", "Skin",
                                              "Speed3", "Power3", "Life3",  "Level3",  "Reload"};

void BM_SaveStoreIdleCommit(benchmark::State& state) {
    testing_support::TempDir dir;
    engine::DebugLog log;
    auto store = engine::SaveStore::open(dir.path(), log);
    store->writeInt("Coins", 1);
    store->commit();

    const std::uint64_t before = engine::sqliteCallCount(*store);
    for (auto _ : state) store->commit();
    const std::uint64_t calls = engine::sqliteCallCount(*store) - before;

    state.counters["sqlite_calls"] = static_cast<double>(calls);
    if (calls != 0) state.SkipWithError("a commit with nothing pending called into SQLite");
}
BENCHMARK(BM_SaveStoreIdleCommit);

// Argument 0: the store as shipped (synchronous=NORMAL); 1: synchronous=FULL,
// an fsync per commit, to show what the shipped setting saves.
void BM_SaveStoreCommitTenWrites(benchmark::State& state) {
    testing_support::TempDir dir;
    engine::DebugLog log;
    auto store = engine::SaveStore::open(dir.path(), log);
    if (state.range(0) == 1) engine::saveDatabase(*store)->exec("PRAGMA synchronous = FULL");
    state.SetLabel(state.range(0) == 1 ? "synchronous=FULL" : "as shipped");

    std::int32_t tick = 0;
    for (auto _ : state) {
        ++tick;
        for (const std::string& key : tickKeys) store->writeInt(key, tick);
        store->commit();
    }
    if (store->hasPendingWrites() || !log.lines().empty()) state.SkipWithError("a commit failed");
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(tickKeys.size()));
}
BENCHMARK(BM_SaveStoreCommitTenWrites)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
