// Plays a recording back: its lines run through the playtest script runner
// with the recording's own commands (the header, the saved keys, the
// devices, the state checks). The replay ends with the save keys and the
// world's state hash, and says at which tick it first left the recording.
#pragma once

#include <filesystem>
#include <string>

#include "app/sim/commands.h"
#include "app/sim/session.h"

namespace sim {

struct ReplayProgress {
    std::int64_t lastMatchingTick = 0;  // the last check that held
    bool diverged = false;
    bool ended = false;
};

// The recording's commands; `table` must also hold the script commands.
void addReplayCommands(CommandTable& table, ReplayProgress& progress);

// Replays the recording text on `session` (whose data directory should be
// empty). `file` names the recording in messages. Returns the exit code:
// 0 the replay matched, 1 it diverged or was cut short, 2 a malformed file.
int runReplay(const std::string& text, const std::filesystem::path& file, Session& session);

}  // namespace sim
