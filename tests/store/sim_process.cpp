#include "tests/store/sim_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace store_tests {

std::string readWhole(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

SimProcess::SimProcess(const std::filesystem::path& work, const std::string& script,
                       const std::filesystem::path& dataDir)
    : work_(work) {
    const std::filesystem::path scriptFile = work / "script.txt";
    std::ofstream(scriptFile) << script;
    const std::string out = (work / "out.jsonl").string();
    const std::string err = (work / "err.txt").string();
    const std::string scriptName = scriptFile.string();
    const std::string dataName = dataDir.string();
    pid_ = fork();
    if (pid_ == -1) throw std::runtime_error("fork failed");
    if (pid_ == 0) {
        const int outFd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int errFd = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (outFd < 0 || errFd < 0 || dup2(outFd, 1) < 0 || dup2(errFd, 2) < 0) _exit(127);
        execl(PAWDO_SIM, PAWDO_SIM, "run", scriptName.c_str(), "--data-dir", dataName.c_str(), "--content",
              PAWDO_CONTENT_DIR, static_cast<char*>(nullptr));
        _exit(127);
    }
}

SimProcess::~SimProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

void SimProcess::kill() { ::kill(pid_, SIGKILL); }

SimRun SimProcess::wait() {
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
    SimRun run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) run.signal = WTERMSIG(status);
    run.out = readWhole(work_ / "out.jsonl");
    run.err = readWhole(work_ / "err.txt");
    return run;
}

SimRun runSim(const std::filesystem::path& work, const std::string& script, const std::filesystem::path& dataDir) {
    SimProcess process(work, script, dataDir);
    return process.wait();
}

}  // namespace store_tests
