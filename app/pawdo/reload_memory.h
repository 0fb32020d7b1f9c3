// Resident memory over stage reloads, as Retry and Next cause them: the
// stage scene loaded again and again with its content released before
// each load and one frame drawn after it. Memory should come to a level
// after the first load and hold there.
#pragma once

#include <functional>

namespace engine {
class World;
}

namespace desktop {

struct ReloadMemory {
    double afterFirstLoadMB = 0;  // resident, the stage loaded and drawn once
    double afterFirstReloadMB = 0;
    double afterLastReloadMB = 0;
    double highestMB = 0;          // over every reload
    int reloads = 0;
};

// The process's resident memory now, in megabytes.
double residentMegabytes();

// `reload` loads the stage scene; the world's render hook draws the frame.
ReloadMemory measureReloads(engine::World& world, const std::function<void()>& reload, int reloads);

}  // namespace desktop
