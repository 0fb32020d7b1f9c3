// The crash report: on a fatal signal (SIGSEGV, SIGABRT, SIGFPE, SIGBUS,
// SIGILL) or an uncaught exception, the game writes
// `<data dir>/crash-YYYYMMDD-HHMMSS.txt` (UTC) holding the signal, the
// exception's message, the stack and the last log lines, says where on
// stderr, then dies of the same signal. That much is written with
// async-signal-safe calls only (write, open, the unwinder warmed up at
// install), on a stack of its own so a stack overflow is reported too; the
// stack with source lines comes last (crash_source_stack.h). It never
// touches the save store: the store holds its last commit, each commit
// being one SQLite transaction.
//
// A process has one set of signal handlers, so this state is the
// process's own: installed once by main, fed by the log.
#pragma once

#include <filesystem>
#include <string_view>

namespace desktop {

// Reports go into `dataDir`; `version` heads them. Calling again moves the
// reports to another folder.
void installCrashReport(const std::filesystem::path& dataDir, std::string_view version);
// Kept for the report: the last lines are written into it.
void rememberLogLine(std::string_view line);

}  // namespace desktop
