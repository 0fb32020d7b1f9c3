// autopilot [STEPS]: the wolf of the running stage plays it by itself (see
// autopilot.h) until the attempt is over or STEPS physics steps have passed.
#include "app/sim/autopilot.h"
#include "app/sim/commands.h"
#include "app/sim/hunt_autopilot.h"
#include "app/sim/output.h"

namespace sim {

namespace {

// Long enough for any stage: a stage is meant to be cleared in well under a minute.
constexpr int kDefaultSteps = 6000;

nlohmann::ordered_json asJson(const AutopilotNote& n) {
    nlohmann::ordered_json line{{"type", "autopilot"}, {"event", n.event}};
    for (const auto& [key, value] : n.details) {
        std::visit([&line, &name = key](const auto& v) { line[name] = v; }, value);
    }
    return line;
}

void runAutopilot(Session& session, const ScriptLine& line) {
    const int steps = line.args.empty() ? kDefaultSteps : intArg(line, 0);
    engine::World& world = session.world();
    if (!session.pause().ticking())
        throw CommandFailed(std::string("autopilot: the app is paused (") + pauseStateName(session.pause().state()) + ")");
    try {
        const Autopilot::Listener listener = [](const AutopilotNote& n) { emit(asJson(n)); };
        if (isHunt(world)) {
            HuntAutopilot(world, listener).run(steps);
        } else {
            Autopilot(world, listener).run(steps);
        }
    } catch (const AutopilotError& e) {
        throw CommandFailed(std::string("autopilot: ") + e.what());
    }
}

}  // namespace

void addAutopilotCommands(CommandTable& table) {
    table.add({"autopilot", 0, 1, "autopilot [STEPS]", true,
               [](const ScriptLine& l) {
                   if (!l.args.empty() && intArg(l, 0) < 1)
                       throw ScriptError(l.number, "the number of steps must be at least 1");
               },
               runAutopilot});
}

}  // namespace sim
