/*
 * Starts the simulator as a child process and gathers its output, either from files read after the
 * exit or from a pipe drained while it runs. The child is reaped only after the pipe has reached
 * its end, since a child blocked on a full pipe could not finish. A positive pid_ marks a child
 * still to be reaped and a non-negative pipe_ an open read end; the destructor settles whichever
 * is left.
 */
#include "tests/store/sim_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <stdexcept>

namespace store_tests {

std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

SimProcess::SimProcess(const std::filesystem::path& work, const std::string& script,
                       const std::filesystem::path& dataDir, Stdout stdoutTo)
    : work_(work) {
    const std::filesystem::path scriptFile = work / "script.txt";
    std::ofstream(scriptFile) << script;
    // The strings the child needs are built before the fork, so between fork and exec it makes
    // only plain system calls.
    const std::string out = (work / "out.jsonl").string();
    const std::string err = (work / "err.txt").string();
    const std::string scriptName = scriptFile.string();
    const std::string dataName = dataDir.string();
    int ends[2] = {-1, -1};
    // Close-on-exec drops both pipe ends in the child at exec; the copy dup2 puts on descriptor 1
    // stays open.
    if (stdoutTo == Stdout::Pipe && pipe2(ends, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    started_ = Clock::now();
    pid_ = fork();
    if (pid_ == -1) {
        if (ends[0] >= 0) close(ends[0]), close(ends[1]);
        throw std::runtime_error("fork failed");
    }
    if (pid_ == 0) {
        const int outFd = stdoutTo == Stdout::Pipe ? ends[1] : open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) _exit(127);
        execl(PAWDO_SIM, PAWDO_SIM, "run", scriptName.c_str(), "--data-dir", dataName.c_str(), "--content",
              PAWDO_CONTENT_DIR, static_cast<char*>(nullptr));
        // _exit skips the exit handlers and buffered output copied from the parent.
        _exit(127);
    }
    if (stdoutTo == Stdout::Pipe) {
        // While the parent held this write end, its reads would never see the end of stdout.
        close(ends[1]);
        pipe_ = ends[0];
        piped_ = true;
    }
}

SimProcess::~SimProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
    if (pipe_ >= 0) close(pipe_);
}

bool SimProcess::readLines(std::size_t lines, Clock::duration limit) {
    const Clock::time_point now = Clock::now();
    // Adding the default limit to now would overflow, so such limits become the largest time
    // point, which stands for no deadline.
    const Clock::time_point deadline =
        limit >= Clock::time_point::max() - now ? Clock::time_point::max() : now + limit;
    while (pipe_ >= 0 && lineTimes_.size() < lines) {
        timespec wait{};
        timespec* waitFor = nullptr;  // no limit
        if (deadline != Clock::time_point::max()) {
            const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(deadline - Clock::now());
            if (left.count() <= 0) return false;
            // With 1.5 seconds left this gives tv_sec 1 and tv_nsec 500000000.
            wait.tv_sec = static_cast<time_t>(left.count() / 1'000'000'000);
            wait.tv_nsec = static_cast<long>(left.count() % 1'000'000'000);
            waitFor = &wait;
        }
        pollfd ready{pipe_, POLLIN, 0};
        const int polled = ppoll(&ready, 1, waitFor, nullptr);
        if (polled < 0 && errno == EINTR) continue;
        if (polled < 0) throw std::runtime_error("poll failed");
        if (polled == 0) continue;  // the deadline, checked above
        char chunk[4096];
        const ssize_t got = read(pipe_, chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) {  // the end of stdout: the run is over
            closed_ = Clock::now();
            close(pipe_);
            pipe_ = -1;
            break;
        }
        // One read can bring several lines, even more than asked for; they are all kept and share
        // this time.
        const Clock::time_point cameIn = Clock::now();
        for (ssize_t i = 0; i < got; ++i)
            if (chunk[i] == '\n') lineTimes_.push_back(cameIn);
        pipedOut_.append(chunk, static_cast<std::size_t>(got));
    }
    return lineTimes_.size() >= lines;
}

// Call this before wait, which sets pid_ to -1, a value ::kill takes as every process it may
// signal.
void SimProcess::kill() { ::kill(pid_, SIGKILL); }

SimRun SimProcess::wait() {
    // No run reaches this line count, so reading goes on until the pipe closes.
    readLines(static_cast<std::size_t>(-1));  // to the end of stdout, when it is a pipe
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    SimRun run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.out = piped_ ? pipedOut_ : readWhole(work_ / "out.jsonl");
    run.err = readWhole(work_ / "err.txt");
    return run;
}

SimRun runSim(const std::filesystem::path& work, const std::string& script, const std::filesystem::path& dataDir) {
    SimProcess process(work, script, dataDir);
    return process.wait();
}

}  // namespace store_tests
