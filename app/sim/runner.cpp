#include "app/sim/runner.h"

#include "app/sim/output.h"
#include "engine/content/content_error.h"

namespace sim {

namespace {

// Commands a recording keeps as they are written: what they do is not seen
// at the devices, the buttons or the adverts (a start is kept by the session,
// the stick and the autopilot by the devices, an advert close by the adverts).
bool replaysAsWritten(const ScriptLine& line) {
    static const char* const kept[] = {"call", "set", "focus", "lang", "date", "page"};
    for (const char* name : kept)
        if (line.command == name) return true;
    return line.command == "ads" && line.args[0] != "close";
}

}  // namespace

void checkScript(const std::vector<ScriptLine>& lines, const CommandTable& commands) {
    bool started = false;
    for (const ScriptLine& line : lines) {
        const CommandDef* def = commands.find(line.command);
        if (!def) throw ScriptError(line.number, "unknown command \"" + line.command + "\"");
        if (line.args.size() < def->minArgs || line.args.size() > def->maxArgs)
            throw ScriptError(line.number, "usage: " + def->usage);
        if (def->needsApp && !started) throw ScriptError(line.number, "\"" + line.command + "\" needs a start before it");
        if (def->check) def->check(line);
        started = started || line.command == "start";
    }
}

int runScript(const std::string& text, Session& session, const CommandTable& commands) {
    std::vector<ScriptLine> lines;
    try {
        lines = splitScript(text);
        checkScript(lines, commands);
    } catch (const ScriptError& e) {
        emit({{"type", "script-error"}, {"line", e.line}, {"message", e.what()}});
        return kMalformedScript;
    }
    for (const ScriptLine& line : lines) {
        if (session.recorder() && replaysAsWritten(line)) session.recorder()->command(line.text);
        try {
            commands.find(line.command)->run(session, line);
        } catch (const CommandFailed& e) {
            emit({{"type", "command-failed"}, {"line", line.number}, {"command", line.text}, {"message", e.what()}});
            return kExpectationFailed;
        } catch (const engine::ContentError& e) {
            // Broken content met while the app runs (a stage template placed
            // during a step, a scene faded to): the run cannot go on.
            emit({{"type", "command-failed"}, {"line", line.number}, {"command", line.text}, {"message", e.what()}});
            return kExpectationFailed;
        }
    }
    emit({{"type", "end"}, {"failed", session.failures()}});
    return session.failures() == 0 ? kPassed : kExpectationFailed;
}

}  // namespace sim
