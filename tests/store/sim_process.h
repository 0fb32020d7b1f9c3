// Runs pawdo-sim as a separate process, as a player's launch would, with
// its stdout and stderr kept for the test to read.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace store_tests {

struct SimRun {
    int exitCode = -1;     // -1 when it did not exit by itself
    int signal = 0;        // the signal that ended it, 0 when none
    std::string out;       // stdout: JSON lines
    std::string err;       // stderr
};

// Writes `script` next to the data directory and starts
// `pawdo-sim run SCRIPT --data-dir DIR`; output goes to files in `work`.
class SimProcess {
public:
    SimProcess(const std::filesystem::path& work, const std::string& script, const std::filesystem::path& dataDir);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Sends SIGKILL now (it may have ended already).
    void kill();
    // Waits for the end and gives what it wrote.
    SimRun wait();

private:
    std::filesystem::path work_;
    pid_t pid_ = -1;
};

// Starts, waits, gives the run.
SimRun runSim(const std::filesystem::path& work, const std::string& script, const std::filesystem::path& dataDir);

std::string readWhole(const std::filesystem::path& file);

}  // namespace store_tests
