#include "app/sim/replay.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "app/sim/output.h"
#include "app/sim/recording.h"
#include "app/sim/runner.h"
#include "app/sim/state_hash.h"
#include "engine/input/input.h"
#include "engine/services/review/review_stand_in.h"
#include "engine/world/time.h"

namespace sim {

namespace {

void checkVersion(const ScriptLine& line) {
    if (intArg(line, 0) != kRecordingVersion)
        throw ScriptError(line.number, "a recording of format " + line.args[0] + "; this build reads format " +
                                           std::to_string(kRecordingVersion));
}

void checkFrame(const ScriptLine& line) {
    const double seconds = numberArg(line, 0);
    // Written as a negated range so that NaN, which fails every comparison, is refused too.
    if (!(seconds > 0 && seconds <= 1)) throw ScriptError(line.number, "a frame lasts more than 0 and at most 1 s");
}

void checkSeed(const ScriptLine& line) {
    const std::string& word = line.args[0];
    // Allowing digits only rules out signs, which stoull would accept, and ten digits at most
    // cannot overflow it. What remains is the 32-bit limit: 4294967295 passes and 4294967296 does
    // not.
    if (word.empty() || word.size() > 10 || word.find_first_not_of("0123456789") != std::string::npos ||
        std::stoull(word) > 0xffffffffull)
        throw ScriptError(line.number, "a seed is a whole number from 0 to 4294967295");
}

void checkKey(const ScriptLine& line) {
    if (line.args[0] != "int" && line.args[0] != "text") throw ScriptError(line.number, "expected int or text");
    if (line.args[0] == "int") intArg(line, 2);
    try {
        // Decoded only to find bad escapes before anything runs; the results are dropped and the
        // command decodes again. The error is rethrown as a ScriptError because that is what
        // runReplay catches, and it carries the line number.
        decodeWord(line.args[1]);
        decodeWord(line.args[2]);
    } catch (const RecordingError& e) {
        throw ScriptError(line.number, e.what());
    }
}

void checkHashLine(const ScriptLine& line) {
    intArg(line, 0);
    const std::string& hash = line.args[1];
    // Hashes are compared as text later, so capital hex digits are refused here rather than
    // showing up as a false divergence.
    if (hash.size() != 16 || hash.find_first_not_of("0123456789abcdef") != std::string::npos)
        throw ScriptError(line.number, "a hash is sixteen hex digits");
}

void checkStickSteps(const ScriptLine& line) {
    // Both axes are whole hundredths: -100 and 100 are allowed, 101 is not.
    for (std::size_t i = 0; i < 2; ++i)
        if (std::abs(intArg(line, i)) > static_cast<int>(kStickSteps))
            throw ScriptError(line.number, "a stick axis goes from -100 to 100 hundredths");
}

engine::Vec2 stickOf(const ScriptLine& line) {
    return engine::Vec2(static_cast<float>(intArg(line, 0)) / kStickSteps,
                        static_cast<float>(intArg(line, 1)) / kStickSteps);
}

// Sets all four arrows each time, so a key missing from the mask is released: 5 holds up and left,
// and 0 lets go of everything.
void holdKeys(engine::Keyboard& keyboard, int mask) {
    const engine::Arrow arrows[] = {engine::Arrow::Up, engine::Arrow::Down, engine::Arrow::Left, engine::Arrow::Right};
    for (int i = 0; i < 4; ++i) keyboard.setKey(arrows[i], (mask >> i) & 1);
}

// Only a warning, not a failure: changed content may still replay the same, and the state checks
// decide that.
void compareContent(Session& session, const ScriptLine& line) {
    const std::string here = hashText(contentHash(session.contentDir()));
    if (here != line.args[0])
        emit({{"type", "replay-warning"},
              {"message", "the content differs from the recording's (" + here + " here, " + line.args[0] +
                              " recorded): the replay may diverge"}});
}

// Compares the state after `tick` ticks; only the first divergence is told.
bool matches(Session& session, const ScriptLine& line, ReplayProgress& progress) {
    const std::int64_t tick = intArg(line, 0);
    const std::string actual = hashText(worldStateHash(session.world()));
    // The tick count must agree as well as the hash, so a replay that reaches the same state at
    // another tick still counts as diverged.
    const bool same = session.ticks() == tick && actual == line.args[1];
    // Frozen after the first divergence, even if later states agree again. With matches at 50 and
    // 100 and a mismatch at 150, the message names ticks 100 and 150.
    if (same && !progress.diverged) progress.lastMatchingTick = tick;
    if (!same && !progress.diverged) {
        progress.diverged = true;
        session.countFailure();
        emit({{"type", "replay-diverged"}, {"tick", tick}, {"lastMatchingTick", progress.lastMatchingTick},
              {"replayTicks", session.ticks()}, {"recorded", line.args[1]}, {"actual", actual},
              {"message", "the replay left the recording between ticks " +
                              std::to_string(progress.lastMatchingTick) + " and " + std::to_string(tick)}});
    }
    // Tells about this line alone; whether an earlier check failed is in progress.diverged.
    return same;
}

void endReplay(Session& session, const ScriptLine& line, ReplayProgress& progress, const CommandTable& table) {
    const bool same = matches(session, line, progress);
    // Relies on addAllCommands having put "dump" in the table, which runReplay does before adding
    // these commands.
    table.find("dump")->run(session, line);
    // "same" needs both a matching end and no earlier divergence, so a replay that strayed and
    // came back is still reported as different.
    emit({{"type", "replay-end"}, {"ticks", session.ticks()},
          {"hash", hashText(worldStateHash(session.world()))}, {"recorded", line.args[1]},
          {"same", same && !progress.diverged}});
    progress.ended = true;
}

// The ticks a line plays: `w` and `steps` count them, `seconds` in physics
// steps (each line's own check has bounded its number already).
std::int64_t ticksOf(const ScriptLine& line) {
    if (line.command == "w" || line.command == "steps") return intArg(line, 0);
    if (line.command == "seconds") return std::llround(numberArg(line, 0) / engine::Time::kPhysicsStep);
    return 0;
}

// A recording may hold at most kMostRecordedTicks in all: refused at the
// line that goes past, before anything runs.
void checkLength(const std::vector<ScriptLine>& lines) {
    std::int64_t total = 0;
    for (const ScriptLine& line : lines) {
        total += ticksOf(line);
        if (total > kMostRecordedTicks)
            throw ScriptError(line.number, "the recording runs past " + std::to_string(kMostRecordedTicks) +
                                               " ticks, the most a recording holds");
    }
}

engine::InputDevices& devices(Session& session) { return engine::requireInputSystem(session.world()).devices(); }

}  // namespace

// The check and end handlers keep references to progress and to the table itself, so both must
// outlive the run; runReplay holds them as locals around runScript.
void addReplayCommands(CommandTable& table, ReplayProgress& progress) {
    table.add({"pawdo-recording", 1, 1, "pawdo-recording VERSION", false, checkVersion, [](Session&, const ScriptLine&) {}});
    table.add({"content", 1, 1, "content HASH", false, nullptr, compareContent});
    // checkSeed has already limited the number to 32 bits, so the cast loses nothing.
    table.add({"seed", 1, 1, "seed N", false, checkSeed, [](Session& s, const ScriptLine& line) {
                   s.setSeed(static_cast<std::uint32_t>(std::stoull(line.args[0])));
               }});
    table.add({"frame", 1, 1, "frame SECONDS", false, checkFrame, [](Session& s, const ScriptLine& line) {
                   s.setFrameSeconds(static_cast<float>(numberArg(line, 0)));
               }});
    // The int or text word decides the type the key is stored with. The value of an int key is
    // read as a plain number, while text is decoded first.
    table.add({"key", 3, 3, "key int|text NAME VALUE", false, checkKey, [](Session& s, const ScriptLine& line) {
                   const std::string key = decodeWord(line.args[1]);
                   if (line.args[0] == "int") s.setTypedKey(key, intArg(line, 2));
                   else s.setTypedKey(key, decodeWord(line.args[2]));
               }});
    // Parsing the number in the check as well reports a bad count before the replay begins.
    table.add({"w", 1, 1, "w N", true, [](const ScriptLine& l) { intArg(l, 0); },
               [](Session& s, const ScriptLine& line) { s.steps(intArg(line, 0)); }});
    table.add({"s", 2, 2, "s X Y", true, checkStickSteps,
               [](Session& s, const ScriptLine& line) { devices(s).scripted().setMove(stickOf(line)); }});
    table.add({"g", 2, 2, "g X Y", true, checkStickSteps,
               [](Session& s, const ScriptLine& line) { devices(s).gamepad().setLeftStick(stickOf(line)); }});
    table.add({"v", 2, 2, "v X Y", true, checkStickSteps,
               [](Session& s, const ScriptLine& line) { devices(s).virtualStick().set(stickOf(line)); }});
    table.add({"k", 1, 1, "k MASK", true, [](const ScriptLine& l) { intArg(l, 0); },
               [](Session& s, const ScriptLine& line) { holdKeys(devices(s).keyboard(), intArg(line, 0)); }});
    table.add({"review", 1, 1, "review close", true,
               [](const ScriptLine& l) {
                   if (l.args[0] != "close") throw ScriptError(l.number, "expected review close");
               },
               [](Session& s, const ScriptLine&) {
                   engine::ReviewStandIn* review = engine::reviewStandIn(s.world());
                   // If the dialog is not up at this point, the replay has already gone another
                   // way than the recording, so the command fails instead of passing silently.
                   if (!review || !review->isDialogShown()) throw CommandFailed("no review dialog is shown");
                   review->closeDialog();
               }});
    table.add({"check", 2, 2, "check TICK HASH", true, checkHashLine,
               [&progress](Session& s, const ScriptLine& line) { matches(s, line, progress); }});
    table.add({"end", 2, 2, "end TICK HASH", true, checkHashLine,
               [&progress, &table](Session& s, const ScriptLine& line) { endReplay(s, line, progress, table); }});
}

int runReplay(const std::string& text, const std::filesystem::path& file, Session& session) {
    CommandTable commands;
    addAllCommands(commands);
    ReplayProgress progress;
    addReplayCommands(commands, progress);
    try {
        const std::vector<ScriptLine> lines = splitScript(text);
        if (lines.empty() || lines.front().command != "pawdo-recording")
            throw ScriptError(lines.empty() ? 1 : lines.front().number, "not a recording: it must begin with pawdo-recording");
        checkScript(lines, commands);
        checkLength(lines);
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "pawdo-sim: %s: %s\n", file.c_str(), e.what());
        emit({{"type", "script-error"}, {"line", e.line}, {"message", e.what()}});
        return kMalformedScript;
    }
    const int result = runScript(text, session, commands);
    if (result == kPassed && !progress.ended) {
        std::fprintf(stderr, "pawdo-sim: %s has no end line: the recording was cut short\n", file.c_str());
        return kExpectationFailed;
    }
    return result;
}

}  // namespace sim
