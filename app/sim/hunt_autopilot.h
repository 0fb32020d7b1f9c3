// The hunting autopilot: hunts the shown prey of "HauntingMode2" with the
// move stick, as a player would, and presses nothing (the script presses
// START). Every step it forecasts each free prey's run a few seconds ahead
// and heads for the earliest point where the wolf can meet it, when the
// stamina lasts there and on to a rest area; otherwise it waits in the rest
// area nearest the prey, where standing costs nothing. It keeps off damage
// areas and waits out adverts that cover the game. It tells what it does in
// the same notes as the stage autopilot.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/autopilot.h"
#include "engine/math/math.h"
#include "engine/scene/object_ref.h"

namespace engine {
class World;
class ScriptedDevice;
}  // namespace engine
namespace game {
class HauntingController;
}

namespace sim {

// Whether the running scene is a hunt (its "Wolf" has a HauntingController).
bool isHunt(engine::World& world);

class HuntAutopilot {
public:
    // Takes the wolf of the hunt now running; throws AutopilotError.
    HuntAutopilot(engine::World& world, Autopilot::Listener listener, Autopilot::AdvertCloser closer = {});

    // Steers and ticks until a catch, a failure or `maxSteps` physics steps.
    AutopilotResult run(std::int64_t maxSteps);

    // A box on the ground: a rest or damage area.
    struct Area {
        engine::Vec2 centre{0.0f};
        engine::Vec2 half{0.0f};
        std::string name;
    };

private:
    struct Plan {
        engine::ObjectRef prey;
        engine::Vec2 meet{0.0f};
        std::int64_t steps = 0;
    };

    engine::Vec2 decide();
    std::optional<Plan> bestChase() const;
    std::optional<Plan> chase(engine::SceneObject& prey) const;
    engine::Vec2 waitForPrey();
    engine::Vec2 steerTo(engine::Vec2 point) const;
    engine::Vec2 avoidDamage(engine::Vec2 direction) const;
    bool inDamage(engine::Vec2 point, float margin) const;
    const Area* nearestRest(engine::Vec2 point) const;
    const Area* restForWaiting() const;
    float stepsToRest(engine::Vec2 from) const;
    engine::Vec2 here() const;
    float unitsPerStep() const;
    game::HauntingController& controller() const;
    bool over() const;

    void noteTarget(const std::string& event, const std::string& name);
    void noteHurt();
    void note(const std::string& event, std::vector<std::pair<std::string, AutopilotNote::Value>> details = {});
    AutopilotResult finish(const std::string& result);

    engine::World& world_;
    Autopilot::Listener listener_;
    Autopilot::AdvertCloser closer_;
    engine::ObjectRef wolf_;
    float catchReach_ = 1.0f;
    std::vector<Area> rests_;
    std::vector<Area> damages_;
    std::int64_t step_ = 0;
    std::int64_t coveredTicks_ = 0;
    std::string announced_;
    std::int32_t lastStamina_ = 0;
    std::int32_t hurtLoss_ = 0;
    std::int32_t hurtSteps_ = 0;
};

}  // namespace sim
