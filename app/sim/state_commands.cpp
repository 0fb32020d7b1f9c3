// remember-state, expect-state: whether the world moved between two points
// of a script, by its state hash (scene, save entries, every object's name,
// shown flag and pose; see state_hash.h).
#include "app/sim/commands.h"
#include "app/sim/state_hash.h"

namespace sim {

namespace {

void checkSameOrChanged(const ScriptLine& line) {
    if (line.args[1] != "same" && line.args[1] != "changed") throw ScriptError(line.number, "expected same or changed");
}

void rememberState(Session& session, const ScriptLine& line) {
    session.rememberState(line.args[0], worldStateHash(session.world()));
}

void expectState(Session& session, const ScriptLine& line) {
    const std::optional<std::uint64_t> remembered = session.rememberedState(line.args[0]);
    if (!remembered) throw CommandFailed("no state remembered as \"" + line.args[0] + "\" (use remember-state)");
    const bool same = worldStateHash(session.world()) == *remembered;
    const std::string actual = same ? "same" : "changed";
    if (actual != line.args[1]) session.expectationFailed(line, line.args[1], actual);
}

}  // namespace

void addStateCommands(CommandTable& table) {
    table.add({"remember-state", 1, 1, "remember-state NAME", true, nullptr, rememberState});
    table.add({"expect-state", 2, 2, "expect-state NAME same|changed", true, checkSameOrChanged, expectState});
}

}  // namespace sim
