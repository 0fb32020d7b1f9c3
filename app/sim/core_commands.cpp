// start, steps, seconds, call, set, expect-key, expect-debug,
// expect-no-debug, expect-scene, dump.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "app/sim/commands.h"
#include "app/sim/output.h"
#include "engine/save/save.h"
#include "engine/services/analytics/envelope_stamp.h"
#include "game/core/scene_names.h"

namespace sim {

// Takes the whole text or nothing: `from_chars` accepts no leading space or plus sign, "12a"
// leaves a rest, an empty text has no digits, and 3000000000 is out of range. Each of these ends
// in the same `ScriptError`.
int intArg(const ScriptLine& line, std::size_t index) {
    const std::string& text = line.args.at(index);
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        throw ScriptError(line.number, "\"" + text + "\" is not an integer");
    return value;
}

double numberArg(const ScriptLine& line, std::size_t index) {
    const std::string& text = line.args.at(index);
    try {
        std::size_t used = 0;
        const double value = std::stod(text, &used);
        // `stod` stops at the first character it can't use, so "1.5s" is caught by the length,
        // while "inf" and "nan" parse in full and are caught by `isfinite`.
        if (used == text.size() && std::isfinite(value)) return value;
    } catch (const std::exception&) {
    }
    // Reached by a text that parses only in part as well as by one for which `stod` throws, so the
    // script's author sees one message with the line number.
    throw ScriptError(line.number, "\"" + text + "\" is not a number");
}

namespace {

// The same test as `intArg`, but it answers instead of throwing, because for `expectKey` a value
// that is no integer is no error.
bool isInteger(const std::string& text) {
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

void checkNonNegativeInt(const ScriptLine& line, std::size_t index) {
    if (intArg(line, index) < 0) throw ScriptError(line.number, "the count must not be negative");
}

// The physics steps of `seconds S`: S / 0.02 rounded, which must be a step
// count that fits in an int, not a count that wraps or runs nothing.
int stepsOfSeconds(const ScriptLine& line) {
    const double seconds = numberArg(line, 0);
    if (seconds < 0) throw ScriptError(line.number, "the time must not be negative");
    const double step = engine::Time::kPhysicsStep;
    // 1.5 seconds give 75 steps. Rounding absorbs the small error of dividing by 0.02, which has
    // no exact binary form; cutting off could lose a step.
    const double steps = std::round(seconds / step);
    const double mostSteps = std::numeric_limits<int>::max();
    // Compared as doubles before the cast, since converting a double beyond the range of int is
    // undefined. The longest time named in the message is 42949672 seconds.
    if (steps > mostSteps)
        throw ScriptError(line.number, "\"" + line.args[0] + "\" seconds is too long: at most " +
                                           std::to_string(static_cast<long>(mostSteps * step)) + " seconds");
    return static_cast<int>(steps);
}

// Problems here are `CommandFailed` rather than `ScriptError`, because objects, components and
// operations can be looked up only in a running session. The table's check has already made sure
// that the target has a dot with text on both sides, so both `substr` calls give a name.
void callOperation(Session& session, const ScriptLine& line) {
    const std::string& objectName = line.args[0];
    const std::string& target = line.args[1];
    const std::size_t dot = target.find('.');
    const std::string className = target.substr(0, dot);
    const std::string operation = target.substr(dot + 1);
    engine::SceneObject* object = session.world().find(objectName);
    if (!object) throw CommandFailed("no shown object named \"" + objectName + "\"");
    for (const auto& component : object->components()) {
        const engine::ComponentClass* cls = component->componentClass();
        // The first component of the class is used; a second one of the same class on the object
        // is never reached.
        if (!cls || cls->name != className) continue;
        const engine::OperationInfo* op = cls->operation(operation);
        if (!op) throw CommandFailed("class \"" + className + "\" has no operation \"" + operation + "\"");
        // A mismatch either way fails before the call: an integer left out where one is needed, or
        // one given where none is taken.
        if (op->takesInt != (line.args.size() == 3))
            throw CommandFailed("operation \"" + operation + (op->takesInt ? "\" needs" : "\" takes no") + " integer argument");
        // An operation that takes no integer is handed 0.
        op->call(*component, line.args.size() == 3 ? intArg(line, 2) : 0);
        return;
    }
    throw CommandFailed("object \"" + objectName + "\" has no component \"" + className + "\"");
}

void expectKey(Session& session, const ScriptLine& line) {
    const std::string& expected = line.args[1];
    // The form of the expected value picks how the key is read: 10 passes false, abc passes true.
    // The comparison itself is on exact text.
    const std::string actual = session.keyAsText(line.args[0], !isInteger(expected));
    if (actual != expected) session.expectationFailed(line, expected, actual);
}

void expectDebug(Session& session, const ScriptLine& line) {
    const auto& lines = session.debugLines();
    // Matches a whole debug line, not a part of one.
    if (std::find(lines.begin(), lines.end(), line.args[0]) == lines.end())
        session.expectationFailed(line, line.args[0], "no such debug line");
}

void expectNoDebug(Session& session, const ScriptLine& line) {
    const auto& lines = session.debugLines();
    if (std::find(lines.begin(), lines.end(), line.args[0]) != lines.end())
        session.expectationFailed(line, "no debug line " + line.args[0], line.args[0]);
}

// The scene loaded last; a fade still running has not loaded its scene yet.
void expectScene(Session& session, const ScriptLine& line) {
    const std::string& actual = session.world().sceneName();
    if (actual != line.args[0]) session.expectationFailed(line, line.args[0], actual);
}

void dump(Session& session, const ScriptLine&) {
    for (const engine::SaveEntry& entry : session.world().store().entries()) {
        if (engine::isEnvelopeKey(entry.key)) continue;  // the analytics' own counters, not progress
        nlohmann::ordered_json value;
        if (const auto* number = std::get_if<std::int32_t>(&entry.value)) value = *number;
        else value = std::get<std::string>(entry.value);
        emit({{"type", "key"}, {"key", entry.key}, {"value", value}});
    }
}

}  // namespace

// The flag after the usage text is `needsApp`: `start` and `set` pass false and may come before a
// start, the others may not. Where a check parses an argument it drops the result and only lets
// the error out; the run function parses again.
void addCoreCommands(CommandTable& table) {
    table.add({"start", 0, 1, "start [SCENE]", false, nullptr, [](Session& s, const ScriptLine& line) {
                   s.start(line.args.empty() ? std::string(game::scenes::First) : line.args[0]);
               }});
    table.add({"steps", 1, 1, "steps N", true, [](const ScriptLine& l) { checkNonNegativeInt(l, 0); },
               [](Session& s, const ScriptLine& line) { s.steps(intArg(line, 0)); }});
    table.add({"seconds", 1, 1, "seconds S", true, [](const ScriptLine& l) { stepsOfSeconds(l); },
               [](Session& s, const ScriptLine& line) { s.steps(stepsOfSeconds(line)); }});
    table.add({"call", 2, 3, "call OBJECT CLASS.OPERATION [INT]", true,
               [](const ScriptLine& l) {
                   const std::string& target = l.args[1];
                   const std::size_t dot = target.find('.');
                   // "Door", ".Open" and "Door." are refused, "Door.Open" passes. Only the first
                   // dot splits, so "A.B.C" means operation "B.C" of class "A".
                   if (dot == std::string::npos || dot == 0 || dot + 1 == target.size())
                       throw ScriptError(l.number, "expected CLASS.OPERATION, got \"" + target + "\"");
                   if (l.args.size() == 3) intArg(l, 2);
               },
               callOperation});
    table.add({"set", 2, 2, "set KEY VALUE", false, nullptr,
               [](Session& s, const ScriptLine& line) { s.setKey(line.args[0], line.args[1]); }});
    table.add({"expect-key", 2, 2, "expect-key KEY VALUE", true, nullptr, expectKey});
    table.add({"expect-debug", 1, 1, "expect-debug TEXT", true, nullptr, expectDebug});
    table.add({"expect-no-debug", 1, 1, "expect-no-debug TEXT", true, nullptr, expectNoDebug});
    table.add({"expect-scene", 1, 1, "expect-scene NAME", true, nullptr, expectScene});
    table.add({"dump", 0, 0, "dump", true, nullptr, dump});
}

void addAllCommands(CommandTable& table) {
    addCoreCommands(table);
    addDeviceCommands(table);
    addAudioCommands(table);
    addAdsCommands(table);
    addServicesCommands(table);
    addInputCommands(table);
    addUiCommands(table);
    addAutopilotCommands(table);
    addPauseCommands(table);
    addStateCommands(table);
}

}  // namespace sim
