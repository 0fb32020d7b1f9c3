// Checks a whole playtest script, then runs it command by command.
#pragma once

#include <string>
#include <vector>

#include "app/sim/commands.h"
#include "app/sim/session.h"

namespace sim {

enum ExitCode { kPassed = 0, kExpectationFailed = 1, kMalformedScript = 2 };

// Checks every line (known command, its arguments, a start before the app
// is used) before anything runs; throws ScriptError at the first problem.
void checkScript(const std::vector<ScriptLine>& lines, const CommandTable& commands);

// Runs the script text; prints events as JSON lines; returns the exit code.
int runScript(const std::string& text, Session& session, const CommandTable& commands);

}  // namespace sim
