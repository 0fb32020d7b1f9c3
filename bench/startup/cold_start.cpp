// Times cold starts from outside: starts programs again and again, notes
// the time from just before each start to the moment its first line with
// "first" in the figure reaches stdout (the first frame is done), and its
// peak resident memory as the kernel counts it once it has ended. Several
// commands take turns, so a busy machine slows them alike. Prints the
// median, the lowest and the highest of each, and each median's ratio to
// the first command's.
//   pawdo_cold_start [--runs N] -- PROGRAM ARGS... [-- PROGRAM ARGS...]...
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

void report(const std::string& program, const char* figure, std::vector<double> values, const char* unit,
            double firstMedian) {
    std::sort(values.begin(), values.end());
    const double median = values[values.size() / 2];
    std::printf("{\"program\":\"%s\",\"figure\":\"%s\",\"median%s\":%.1f,\"lowest\":%.1f,\"highest\":%.1f,"
                "\"runs\":%zu,\"ratioToFirst\":%.3f}\n",
                program.c_str(), figure, unit, median, values.front(), values.back(), values.size(), median / firstMedian);
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Command {
    std::vector<char*> argv;  // ends with nullptr
    std::vector<double> ms, mb;
};

// The commands after each "--".
std::vector<Command> commandsOf(int argc, char** argv, int at) {
    std::vector<Command> commands;
    for (int i = at; i < argc; ++i) {
        if (std::string(argv[i]) == "--") {
            commands.emplace_back();
            continue;
        }
        if (commands.empty()) return {};
        commands.back().argv.push_back(argv[i]);
    }
    for (Command& command : commands) {
        if (command.argv.empty()) return {};
        command.argv.push_back(nullptr);
    }
    return commands;
}

}  // namespace

int main(int argc, char** argv) {
    int runs = 11;
    int at = 1;
    if (at + 1 < argc && std::string(argv[at]) == "--runs") {
        runs = std::max(1, std::atoi(argv[at + 1]));
        at += 2;
    }
    std::vector<Command> commands = commandsOf(argc, argv, at);
    if (commands.empty()) {
        std::fprintf(stderr, "usage: pawdo_cold_start [--runs N] -- PROGRAM ARGS... [-- PROGRAM ARGS...]...\n");
        return 2;
    }
    for (int i = 0; i < runs; ++i) {
        for (Command& command : commands) {
            const Run run = runOnce(command.argv.data());
            if (!run.ok) {
                std::fprintf(stderr, "cold start: run %d of %s failed or showed no first frame\n", i + 1, command.argv[0]);
                return 1;
            }
            command.ms.push_back(run.firstFrameMs);
            command.mb.push_back(run.peakMB);
        }
    }
    const double firstMs = median(commands.front().ms), firstMb = median(commands.front().mb);
    for (const Command& command : commands) {
        report(command.argv[0], "start to first frame", command.ms, "Ms", firstMs);
        report(command.argv[0], "peak resident memory", command.mb, "MB", firstMb);
    }
    return 0;
}
