// Checks a whole playtest script, then runs it command by command.
#pragma once

#include <string>

#include "app/sim/commands.h"
#include "app/sim/session.h"

namespace sim {

enum ExitCode { kPassed = 0, kExpectationFailed = 1, kMalformedScript = 2 };

// Runs the script text; prints events as JSON lines; returns the exit code.
int runScript(const std::string& text, Session& session, const CommandTable& commands);

}  // namespace sim
