// ads fill, ads delay, ads length, ads close: how the advert simulator
// behaves, and the player closing the advert on screen. Settings given
// before a start apply to the app it builds.
#include <cmath>

#include "app/sim/commands.h"
#include "app/sim/output.h"
#include "engine/services/ads/ad_simulator.h"

namespace sim {

namespace {

const char* const kUsage = "ads fill on|off | ads delay SECONDS | ads length SECONDS | ads close";

// Looks the simulator up in the world it is given and turns a null into CommandFailed, so callers
// may use the reference unchecked.
engine::AdSimulator& simulator(engine::World& world) {
    auto* ads = engine::adSimulator(world);
    if (!ads) throw CommandFailed("the app has no advert simulator");
    return *ads;
}

void checkAds(const ScriptLine& line) {
    const std::string& what = line.args[0];
    // Counts the sub-command word itself: "ads close" has 1 and "ads fill on" has 2, so "ads close
    // 5" and a bare "ads fill" both end in the usage error.
    const std::size_t wanted = what == "close" ? 1 : 2;
    if ((what != "fill" && what != "delay" && what != "length" && what != "close") || line.args.size() != wanted)
        throw ScriptError(line.number, std::string("usage: ") + kUsage);
    if (what == "fill" && line.args[1] != "on" && line.args[1] != "off")
        throw ScriptError(line.number, "expected on or off");
    // Zero passes; only a time below it is refused.
    if ((what == "delay" || what == "length") && numberArg(line, 1) < 0)
        throw ScriptError(line.number, "the time must not be negative");
}

void closeAdvert(Session& session) {
    const std::optional<engine::ShownAdvert> closed = simulator(session.world()).closeShown();
    if (!closed) throw CommandFailed("no advert is shown");
    // The seconds are rounded to milliseconds: 2.34567 becomes 2345.67, then 2346, then 2.346.
    emit({{"type", "advert-closed"},
          {"unit", closed->unitId},
          {"seconds", std::round(closed->elapsedSeconds * 1000.0) / 1000.0},
          {"rewardPaid", closed->rewardPaid}});
}

void runAds(Session& session, const ScriptLine& line) {
    const std::string& what = line.args[0];
    // Closing acts at once on the session's world; the other forms hand the session a function to
    // apply.
    if (what == "close") return closeAdvert(session);
    if (what == "fill") {
        const bool fill = line.args[1] == "on";
        // The value is captured by copy and the simulator looked up inside, so the function holds
        // nothing from this script line or from one particular world.
        session.keepAppSetting("ads fill", [fill](engine::World& w) { simulator(w).settings().fill = fill; });
        return;
    }
    const auto seconds = static_cast<float>(numberArg(line, 1));
    if (what == "delay")
        session.keepAppSetting("ads delay",
                               [seconds](engine::World& w) { simulator(w).settings().loadDelaySeconds = seconds; });
    else
        session.keepAppSetting("ads length",
                               [seconds](engine::World& w) { simulator(w).settings().lengthSeconds = seconds; });
}

}  // namespace

void addAdsCommands(CommandTable& table) {
    table.add({"ads", 1, 2, kUsage, false, checkAds, runAds});
}

}  // namespace sim
