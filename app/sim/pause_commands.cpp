// background, tap, expect-pause: the app loop's pause as a script plays it.
// `background on` sends the app away (no ticks, no sound), `background off`
// brings it back: behind the tap-to-resume cover in play scenes, running
// elsewhere; `tap` (or a press) resumes from the cover.
#include "app/sim/commands.h"
#include "app/sim/output.h"

namespace sim {

namespace {

void emitPause(Session& session) {
    nlohmann::ordered_json line{{"type", "pause"}, {"state", pauseStateName(session.pause().state())}};
    if (session.pause().coverShown()) line["text"] = resumeText(session.world().device().language);
    emit(line);
}

void checkOnOff(const ScriptLine& line) {
    if (line.args[0] != "on" && line.args[0] != "off") throw ScriptError(line.number, "expected on or off");
}

void background(Session& session, const ScriptLine& line) {
    engine::World& world = session.world();
    if (session.pause().setAway(AwayReason::Background, line.args[0] == "on", isPlayScene(world.sceneName())))
        emitPause(session);
}

void tap(Session& session, const ScriptLine&) {
    if (session.pause().takeTap()) emitPause(session);
}

void checkState(const ScriptLine& line) {
    for (PauseState state : {PauseState::Running, PauseState::Away, PauseState::TapToResume})
        if (line.args[0] == pauseStateName(state)) return;
    throw ScriptError(line.number, "expected running, away or tap-to-resume");
}

// With TEXT, the cover also reads TEXT (in the device language).
void expectPause(Session& session, const ScriptLine& line) {
    const std::string actual = pauseStateName(session.pause().state());
    if (actual != line.args[0]) {
        session.expectationFailed(line, line.args[0], actual);
        return;
    }
    if (line.args.size() < 2) return;
    const std::string shown = coverText(session.pause(), session.world().device().language);
    if (shown != line.args[1])
        session.expectationFailed(line, "the cover reading \"" + line.args[1] + "\"", "\"" + shown + "\"");
}

}  // namespace

bool pauseTakesPress(Session& session, const std::string& cannot) {
    if (session.pause().coverShown()) {
        session.pause().takeTap();
        emitPause(session);
        return true;
    }
    if (!session.pause().ticking()) throw CommandFailed(cannot + "the app is in the background (background on)");
    return false;
}

void addPauseCommands(CommandTable& table) {
    table.add({"background", 1, 1, "background on|off", true, checkOnOff, background});
    table.add({"tap", 0, 0, "tap", true, nullptr, tap});
    table.add({"expect-pause", 1, 2, "expect-pause running|away|tap-to-resume [\"TEXT\"]", true, checkState, expectPause});
}

}  // namespace sim
