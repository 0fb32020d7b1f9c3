// Times cold starts from outside: starts a program again and again, notes
// the time from just before the start to the moment its first line with
// "first" in the figure reaches stdout (the first frame is done), and its
// peak resident memory as the kernel counts it once it has ended. Prints
// the median, the lowest and the highest of each.
//   pawdo_cold_start [--runs N] -- PROGRAM ARGS...
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Run {
    double firstFrameMs = -1;
    double peakMB = 0;
    bool ok = false;
};

// Reads the child's stdout line by line; the clock stops at the first
// line that names the first frame. Every later line is read and dropped,
// so the child never blocks on a full pipe.
double waitForFirstFrame(int fd, std::chrono::steady_clock::time_point start) {
    double ms = -1;
    std::string line;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) {
        for (ssize_t i = 0; i < n; ++i) {
            if (buffer[i] != '\n') {
                line += buffer[i];
                continue;
            }
            if (ms < 0 && line.find("\"figure\":\"") != std::string::npos && line.find("first") != std::string::npos)
                ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            line.clear();
        }
    }
    return ms;
}

Run runOnce(char** command) {
    int out[2];
    if (pipe(out) != 0) return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execvp(command[0], command);
        std::perror("cold start: cannot start the program");
        _exit(127);
    }
    close(out[1]);
    Run run;
    run.firstFrameMs = waitForFirstFrame(out[0], start);
    close(out[0]);
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    run.peakMB = static_cast<double>(usage.ru_maxrss) / 1024.0;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0 && run.firstFrameMs >= 0;
    return run;
}

void report(const char* figure, std::vector<double> values, const char* unit) {
    std::sort(values.begin(), values.end());
    std::printf("{\"figure\":\"%s\",\"median%s\":%.1f,\"lowest\":%.1f,\"highest\":%.1f,\"runs\":%zu}\n", figure, unit,
                values[values.size() / 2], values.front(), values.back(), values.size());
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 11;
    int at = 1;
    if (at + 1 < argc && std::string(argv[at]) == "--runs") {
        runs = std::max(1, std::atoi(argv[at + 1]));
        at += 2;
    }
    if (at >= argc || std::string(argv[at]) != "--" || at + 1 >= argc) {
        std::fprintf(stderr, "usage: pawdo_cold_start [--runs N] -- PROGRAM ARGS...\n");
        return 2;
    }
    char** command = argv + at + 1;
    std::vector<double> ms, mb;
    for (int i = 0; i < runs; ++i) {
        const Run run = runOnce(command);
        if (!run.ok) {
            std::fprintf(stderr, "cold start: run %d of %s failed or showed no first frame\n", i + 1, command[0]);
            return 1;
        }
        ms.push_back(run.firstFrameMs);
        mb.push_back(run.peakMB);
    }
    report("start to first frame", ms, "Ms");
    report("peak resident memory", mb, "MB");
    return 0;
}
