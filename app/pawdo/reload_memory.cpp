/*
 * Runs the same round of release, load and tick again and again and reads the process's resident
 * size after each. The first round is the baseline; the later ones fill in the reload figures.
 */
#include "app/pawdo/reload_memory.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#include "engine/world/time.h"
#include "engine/world/world.h"

namespace desktop {

double residentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    // statm counts in pages, so 25600 pages of 4096 bytes make 100 MB. If the file cannot be read,
    // the result is 0.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

namespace {

double reloadOnce(engine::World& world, const std::function<void()>& reload) {
    world.releaseUnusedResources();
    reload();
    world.tick(engine::Time::kPhysicsStep);
    return residentMegabytes();
}

}  // namespace

ReloadMemory measureReloads(engine::World& world, const std::function<void()>& reload, int reloads) {
    ReloadMemory memory;
    memory.afterFirstLoadMB = reloadOnce(world, reload);
    memory.highestMB = memory.afterFirstLoadMB;
    // The baseline load is extra: 3 reloads call `reload` four times. With 0 the two reload
    // figures stay 0.
    for (int i = 1; i <= reloads; ++i) {
        const double now = reloadOnce(world, reload);
        if (i == 1) memory.afterFirstReloadMB = now;
        memory.afterLastReloadMB = now;
        memory.highestMB = std::max(memory.highestMB, now);
    }
    memory.reloads = reloads;
    return memory;
}

}  // namespace desktop
