// expect-sound SOURCE playing|paused|stopped: the state of one audio source
// of the sound manager "BGMManager", named by its position (0 to 14) or by
// its role (main-music, stage-start, open, close, deny, clear, fail, coin,
// stage-music, run, jump, switch, hit-wall, break-all, new-wolf).
#include <charconv>
#include <cstdio>

#include "app/sim/commands.h"
#include "engine/audio/audio_source.h"
#include "game/audio/source_roles.h"

namespace sim {

namespace {

int sourcePosition(const ScriptLine& line) {
    const std::string& name = line.args[0];
    int position = -1;
    // Tried as a number first. "12" is read to its end and stands; "run" gives an error and "3x"
    // stops early, so both are looked up as role names.
    auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), position);
    if (error != std::errc() || end != name.data() + name.size()) position = game::sources::positionOf(name);
    // Catches a number out of range, such as "-1" or "99", as well as a name for which
    // positionOf() gives no valid position.
    if (position < 0 || position >= game::sources::Count) {
        std::string roles;
        for (std::string_view role : game::sources::roleNames) roles += (roles.empty() ? "" : ", ") + std::string(role);
        throw ScriptError(line.number, "\"" + name + "\" is not a sound source; use 0 to " +
                                           std::to_string(game::sources::Count - 1) + " or one of " + roles);
    }
    return position;
}

void checkExpectSound(const ScriptLine& line) {
    // Called for its throw alone; the position is worked out again when the command runs.
    sourcePosition(line);
    const std::string& state = line.args[1];
    // Only whole words pass, since expectSound() compares beginnings: "p" would fit both playing
    // and paused.
    if (state != "playing" && state != "paused" && state != "stopped")
        throw ScriptError(line.number, "expected playing, paused or stopped, got \"" + state + "\"");
}

// The state word comes first because expectSound() matches the start of this text. A source
// playing at 1.5 seconds gives "playing at 1.50 s".
std::string describe(const engine::AudioSource& source) {
    char at[32];
    std::snprintf(at, sizeof at, " at %.2f s", source.position());
    if (source.isPlaying()) return "playing" + std::string(at);
    if (source.isPaused()) return "paused" + std::string(at);
    return "stopped";
}

void expectSound(Session& session, const ScriptLine& line) {
    engine::SceneObject* manager = session.world().find("BGMManager");
    if (!manager) throw CommandFailed("no shown object named \"BGMManager\"");
    const std::vector<engine::AudioSource*> sources = manager->getComponents<engine::AudioSource>();
    const auto position = static_cast<std::size_t>(sourcePosition(line));
    // The position was checked against the role count only; the manager found may carry fewer
    // sources.
    if (position >= sources.size())
        throw CommandFailed("\"BGMManager\" has " + std::to_string(sources.size()) + " audio sources, no source " +
                            std::to_string(position));
    const std::string actual = describe(*sources[position]);
    // Wanting "playing" accepts "playing at 1.50 s"; the time is not compared, but is passed on
    // when the expectation fails.
    if (actual.rfind(line.args[1], 0) != 0) session.expectationFailed(line, line.args[1], actual);
}

}  // namespace

void addAudioCommands(CommandTable& table) {
    table.add({"expect-sound", 2, 2, "expect-sound SOURCE playing|paused|stopped", true, checkExpectSound,
               expectSound});
}

}  // namespace sim
