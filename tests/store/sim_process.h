// Runs pawdo-sim as a separate process, as a player's launch would, with
// its stdout and stderr kept for the test to read.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace store_tests {

using Clock = std::chrono::steady_clock;

struct SimRun {
    int exitCode = -1;     // -1 when it did not exit by itself
    int signal = 0;        // the signal that ended it, 0 when none
    std::string out;       // stdout: JSON lines
    std::string err;       // stderr
};

// Where the run's stdout goes: a file read at the end, or a pipe the test
// reads line by line while the run goes on.
enum class Stdout { File, Pipe };

// Writes `script` next to the data directory and starts
// `pawdo-sim run SCRIPT --data-dir DIR`; output goes to files in `work`
// (stdout to a pipe instead when asked).
class SimProcess {
public:
    SimProcess(const std::filesystem::path& work, const std::string& script, const std::filesystem::path& dataDir,
               Stdout stdoutTo = Stdout::File);
    ~SimProcess();
    SimProcess(const SimProcess&) = delete;
    SimProcess& operator=(const SimProcess&) = delete;

    // Stdout::Pipe only: reads stdout until the run has written `lines`
    // lines in all. Gives up `limit` after the call, and at the end of the
    // run's stdout. True when the lines are in.
    bool readLines(std::size_t lines, Clock::duration limit = Clock::duration::max());
    // Stdout::Pipe only: the lines read so far and when each came in.
    std::size_t linesRead() const { return lineTimes_.size(); }
    const std::vector<Clock::time_point>& lineTimes() const { return lineTimes_; }
    Clock::time_point started() const { return started_; }
    // When the run's stdout closed, as it does at exit; Stdout::Pipe only,
    // once readLines or wait has seen it.
    Clock::time_point closed() const { return closed_; }

    // Sends SIGKILL now (it may have ended already).
    void kill();
    // Waits for the end and gives what it wrote.
    SimRun wait();

private:
    std::filesystem::path work_;
    pid_t pid_ = -1;
    bool piped_ = false;
    int pipe_ = -1;  // read end of stdout while it is open, Stdout::Pipe only
    std::string pipedOut_;
    std::vector<Clock::time_point> lineTimes_;
    Clock::time_point started_;
    Clock::time_point closed_;
};

// Starts, waits, gives the run.
SimRun runSim(const std::filesystem::path& work, const std::string& script, const std::filesystem::path& dataDir);

std::string readWhole(const std::filesystem::path& file);

}  // namespace store_tests
