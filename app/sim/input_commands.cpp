// stick: hold the move stick (the scripted device) until changed.
#include <cmath>

#include "app/sim/commands.h"
#include "engine/input/input.h"

namespace sim {

namespace {

void checkStick(const ScriptLine& line) {
    for (std::size_t i = 0; i < 2; ++i)
        if (std::abs(numberArg(line, i)) > 1.0)
            throw ScriptError(line.number, "a stick axis goes from -1 to 1, got \"" + line.args[i] + "\"");
}

// Held on the running app's scripted device: a later start builds a new app
// whose stick rests.
void holdStick(Session& session, const ScriptLine& line) {
    const engine::Vec2 value(static_cast<float>(numberArg(line, 0)), static_cast<float>(numberArg(line, 1)));
    engine::requireInputSystem(session.world()).devices().scripted().setMove(value);
}

}  // namespace

void addInputCommands(CommandTable& table) {
    table.add({"stick", 2, 2, "stick X Y", true, checkStick, holdStick});
}

}  // namespace sim
