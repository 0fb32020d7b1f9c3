// The desktop game's log: the world's debug lines, and the game's own
// (its start, how it stopped), each with its UTC time into the rotating
// LogFile in the data folder, into the crash report's last lines, and to
// stderr with --verbose. The first line of a run names the version, the
// content's hash and folder, the GL renderer and the data folder, so a report says
// what it came from.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "app/pawdo/log_file.h"
#include "engine/core/listeners.h"

namespace engine {
class DebugLog;
}

namespace desktop {

class GameLog {
public:
    GameLog(const std::filesystem::path& dataDir, bool verbose);

    // Every line `log` holds and will hold, until the next attach (each
    // world a run makes is attached in turn; it must outlive the attachment).
    void attach(engine::DebugLog& log);
    // The run's first line (`contentHash` from sim::contentHash).
    void started(std::string_view version, std::string_view contentHash, const std::filesystem::path& contentDir,
                 std::string_view renderer, const std::filesystem::path& dataDir);
    void write(std::string_view line);
    const std::filesystem::path& file() const { return file_.file(); }

private:
    LogFile file_;
    bool verbose_;
    engine::Subscription listening_;  // last: it writes into the members above
};

}  // namespace desktop
