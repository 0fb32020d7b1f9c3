// The autopilot under an advert that covers the game: like a player it lets
// the stick go, lets the advert run and closes it when its closer says so.
// The world takes no physics step meanwhile, so nothing of the stage moves
// and the plan stays good.
#include <cmath>
#include <utility>

#include "app/sim/autopilot.h"
#include "engine/input/input.h"
#include "engine/services/ads/ad_simulator.h"
#include "engine/world/world.h"

namespace sim {

namespace {

// The longest the autopilot waits under one advert before it gives up:
// well past any advert's length.
constexpr std::int64_t kCoverPatienceTicks = static_cast<std::int64_t>(120 / engine::Time::kPhysicsStep);
// Slack on the advert's clock, which counts in frame times.
constexpr float kClockSlack = 1e-4f;

bool hasRunItsLength(const engine::ShownAdvert& advert) {
    return advert.elapsedSeconds + kClockSlack >= advert.lengthSeconds;
}

double roundedToMilliseconds(float seconds) { return std::round(seconds * 1000.0) / 1000.0; }

}  // namespace

bool waitOutAdvert(engine::World& world, engine::ScriptedDevice& stick, const Autopilot::AdvertCloser& closer,
                   std::int64_t& coveredTicks, const AutopilotNotes& note) {
    stick.setMove(engine::Vec2(0.0f));
    engine::AdSimulator* ads = engine::adSimulator(world);
    const std::optional<engine::ShownAdvert> shown = ads ? ads->shown() : std::nullopt;
    if (coveredTicks == 0) note("advert", {{"unit", shown ? shown->unitId : std::string("unknown")}});
    const bool close = shown && (closer ? closer(*shown) : hasRunItsLength(*shown));
    if (close) {
        ads->closeShown();
        note("advert-closed", {{"seconds", roundedToMilliseconds(shown->elapsedSeconds)}});
        coveredTicks = 0;
    } else if (coveredTicks >= kCoverPatienceTicks) {
        return false;
    } else {
        world.tick(engine::Time::kPhysicsStep);
        ++coveredTicks;
    }
    return true;
}

bool Autopilot::waitOutAdvert(engine::ScriptedDevice& stick) {
    return sim::waitOutAdvert(world_, stick, closer_, coveredTicks_,
                              [this](const std::string& event, AutopilotNote::Details details) {
                                  note(event, std::move(details));
                              });
}

}  // namespace sim
