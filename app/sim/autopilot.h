// The autopilot: plays a normal stage with the move stick, as a player
// would. It heads along navigation paths for every standing tower in turn
// and pushes its marked piece away, then for the goal; it calls at a rest
// area when the stamina left would not reach the next one or the goal,
// keeps off damage volumes, waits for sliding walls and lit fires to pass,
// picks up coins close to its way, and plans again when it is blocked.
// It tells what it does as notes: targets, breaks, rests, waits, replans.
// While an advert covers the game (which then takes no steps) it lets the
// stick go and waits, as a player would, and closes the advert when its
// closer says so: by default once the advert has run its length.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "app/sim/autopilot_body.h"
#include "app/sim/autopilot_map.h"
#include "app/sim/autopilot_stops.h"
#include "app/sim/autopilot_watch.h"
#include "engine/scene/object_ref.h"

namespace engine {
class World;
class ScriptedDevice;
struct ShownAdvert;
}
namespace game {
class Controller;
}

namespace sim {

// The stage cannot be played: no wolf with its controller and mover, or nothing to build paths on.
struct AutopilotError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct AutopilotNote {
    using Value = std::variant<std::int64_t, double, std::string>;
    using Details = std::vector<std::pair<std::string, Value>>;
    std::string event;
    Details details;
};

// How an autopilot tells a note: its event and details.
using AutopilotNotes = std::function<void(const std::string& event, AutopilotNote::Details details)>;

struct AutopilotResult {
    // "clear", "fail" (the attempt failed), "timeout", or "covered" (an
    // advert still covered the game when the wait for it ran out)
    std::string result;
    std::int64_t steps = 0;
    std::int32_t stamina = 0;
    std::int32_t coins = 0;
};

// How a human hand differs from the autopilot's perfect one (all zero: perfect).
struct Handling {
    int reactionSteps = 0;       // the stick follows the decision this many steps late
    float noiseDegrees = 0.0f;   // the stick turned by up to this much, a fresh turn every few steps
    float staminaOptimism = 0.0f;  // rest stops planned as if the stamina were this much larger (0.2: 20%)
    std::uint32_t seed = 0;      // the noise's random numbers
};

class Autopilot {
public:
    using Listener = std::function<void(const AutopilotNote&)>;
    // Asked every tick an advert covers the game: whether to close it now.
    using AdvertCloser = std::function<bool(const engine::ShownAdvert&)>;

    // Takes the wolf of the stage now running; throws AutopilotError.
    // Without a closer, an advert is closed once it has run its length.
    Autopilot(engine::World& world, Listener listener, AdvertCloser closer = {});
    ~Autopilot();

    // Steers and ticks the world until the attempt is over or `maxSteps`
    // physics steps have passed. Ticks under an advert take no physics
    // step and are not counted.
    AutopilotResult run(std::int64_t maxSteps);

    void setHandling(const Handling& handling);

private:
    enum class Mode { Travel, Push, Approach };
    // Steps a pickup may take before the autopilot gives it up.
    static constexpr std::int64_t kPickupPatience = 100;

    // One step's decision: the stick to hold.
    engine::Vec2 decide();
    game::Controller& controller() const;
    engine::Vec3 here() const;
    float unitsPerStep() const;

    // Planning
    void rebuildMesh();
    void plan();
    void headFor(const Stop& stop, const char* why);
    void setPathTo(const engine::Vec3& aim);
    float walkLength(const engine::Vec3& from, const engine::Vec3& to) const;
    std::vector<Stop> orderedStops(const std::vector<Stop>& towers, const std::optional<Stop>& goal) const;
    void noteBrokenTowers();
    void tryPickup();
    bool liesAhead(const engine::Vec3& point, engine::Vec2 heading) const;

    // Steering
    engine::Vec2 steer();
    engine::Vec2 followPath();
    engine::Vec2 push();
    engine::Vec2 avoid(engine::Vec2 direction);
    bool canWaitAt(const engine::Vec3& spot) const;
    engine::Vec3 aheadOnPath(engine::Vec2 direction, float distance) const;
    void arrive();
    void trackProgress(engine::Vec2 direction);

    // The decided stick as the hand gives it: late and turned.
    engine::Vec2 byHand(engine::Vec2 decided);

    // Adverts (autopilot_adverts.cpp)
    bool waitOutAdvert(engine::ScriptedDevice& stick);

    void noteHurt();
    void note(const std::string& event, std::vector<std::pair<std::string, AutopilotNote::Value>> details = {});
    AutopilotResult finish(const std::string& result);

    engine::World& world_;
    Listener listener_;
    AdvertCloser closer_;
    std::int64_t coveredTicks_ = 0;  // of the advert now on screen
    engine::ObjectRef wolf_;
    WolfBody body_;
    StageWatch watch_;
    std::unique_ptr<engine::NavMesh> mesh_;
    std::unique_ptr<engine::NavMesh> crossingMesh_;  // built when a stop lies past a damage volume
    bool meshDue_ = true;
    bool planDue_ = true;
    std::int64_t step_ = 0;

    std::optional<Stop> target_;
    engine::Vec3 aim_{0.0f};
    std::vector<engine::Vec3> path_;
    std::size_t corner_ = 0;
    Mode mode_ = Mode::Travel;
    float reserve_ = 0.0f;           // stamina to spare on this leg, for pickups
    std::int32_t staminaAtChoice_ = 0;
    std::int32_t lastStamina_ = 0;
    std::int32_t hurtLoss_ = 0;   // points lost to damage since it began
    std::int32_t hurtSteps_ = 0;
    std::int64_t targetSince_ = 0;
    engine::ObjectHandle announced_;  // the last tower, rest area or goal told as a target
    std::vector<Stop> towersSeen_;
    std::vector<engine::ObjectHandle> passedPickups_;

    // Pushing a tower's piece
    engine::Vec3 pieceStart_{0.0f};
    float pushBest_ = 0.0f;
    std::int64_t pushBestStep_ = 0;
    int sideTries_ = 0;

    // Waiting for a mover or a fire, and progress
    std::optional<ThreatKind> waitingFor_;
    std::int64_t waitSince_ = 0;
    std::int64_t braveUntil_ = 0;  // after a wait that did not end: go on regardless until then
    engine::Vec3 progressMark_{0.0f};
    std::int64_t progressSince_ = 0;
    int blockedTimes_ = 0;
    int nudgeSteps_ = 0;
    engine::Vec2 nudge_{0.0f};

    Handling handling_;
    std::mt19937 noise_;
    std::deque<engine::Vec2> lateSticks_;
    float turn_ = 0.0f;  // degrees, the hand's turn now
};

// One tick under an advert that covers the game, with the stick let go, or
// its close when `closer` says so (by default once it has run its length).
// `coveredTicks` counts the ticks under this advert. False when the wait ran
// out (two minutes).
bool waitOutAdvert(engine::World& world, engine::ScriptedDevice& stick, const Autopilot::AdvertCloser& closer,
                   std::int64_t& coveredTicks, const AutopilotNotes& note);

}  // namespace sim
