// What changes in a stage, seen from outside its components: solids that
// move (sliding, turning and sinking walls) and damage volumes that come and
// go (fires in a row). The watch compares poses after every physics step,
// forecasts where a mover will stand a few steps ahead (it keeps its last
// step's motion, a slide or a turn about a pivot) and whether a fire may be
// lit by then, and tells whether the wolf would meet one of them.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/mat4x4.hpp>

#include "app/sim/autopilot_body.h"
#include "app/sim/autopilot_shapes.h"
#include "engine/scene/object_ref.h"

namespace engine {
class Collider;
class World;
}  // namespace engine

namespace sim {

enum class ThreatKind { MovingSolid, Fire };

// The ground a solid turning in place about an upright axis sweeps at the
// wolf's height: a disc round its pivot.
struct Sweep {
    engine::Vec2 centre{0.0f};
    float radius = 0.0f;
};

class StageWatch {
public:
    // Collects the solids that may move and every damage volume, shown or not.
    void scan(engine::World& world, std::int64_t step);
    // After each physics step. True when a plan made before is out of date:
    // a solid began to move, a still solid came or went, or a damage volume
    // began to come and go.
    bool observe(std::int64_t step);

    // Whether the navigation mesh should leave this collider out: it moves,
    // or it is a damage volume that comes and goes (both are watched instead).
    bool isWatchedOnly(const engine::Collider& collider) const;

    // The discs swept by solids turning in place that reach the wolf's height.
    std::vector<Sweep> sweeps(const WolfBody& body) const;

    // Forecasts the next `steps` steps of the movers and fires within `reach` of `centre`.
    void forecast(const engine::Vec3& centre, float reach, int steps);
    // What the wolf standing at `position` meets `k` steps from now
    // (1 to the forecast's steps), or nothing.
    std::optional<ThreatKind> threatAt(const WolfBody& body, const engine::Vec3& position, int k) const;
    // Whether the wolf standing at `position` is on ground a forecast fire
    // burns when lit, whether it is lit or not: no place to wait.
    bool onFireGround(const WolfBody& body, const engine::Vec3& position) const;

private:
    struct Watched {
        engine::ObjectRef object;
        const engine::Collider* collider = nullptr;  // valid while the object lives
        bool hazard = false;
        glm::mat4 first{1.0f}, previous{1.0f}, current{1.0f};
        bool moving = false;
        bool flickering = false;  // a damage volume that was hidden at some time
        bool present = false;     // shown and enabled
        bool gone = false;
        std::int64_t litSince = -1;
        std::int64_t darkSince = -1;  // -1: never seen going dark
    };
    struct Forecast {
        const Watched* watched = nullptr;
        ThreatKind kind = ThreatKind::MovingSolid;
        std::vector<Pose> poses;        // index k: k steps from now
        std::vector<bool> mayBeLit;     // for fires
    };

    bool observeOne(Watched& w, std::int64_t step, bool checkStill);
    void forecastOne(const Watched& w, int steps);
    bool fireMayBeLit(const Watched& w, std::int64_t atStep) const;
    std::optional<Sweep> sweepOf(const Watched& w, const WolfBody& body) const;

    std::vector<Watched> watched_;
    std::vector<Forecast> forecasts_;
    std::int64_t step_ = 0;
    // The shortest time a fire was seen lit: a fire that went dark stays
    // dark at least this long while the next fires of its row burn.
    std::int64_t shortestLit_ = std::numeric_limits<std::int64_t>::max();
};

}  // namespace sim
