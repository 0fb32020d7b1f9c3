// The desktop game as a separate process on the test's X display, as a
// player's launch would run it: started, found by its window, ended from
// outside, waited for.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace ends_tests {

// The whole of a file, or "" when it cannot be read.
std::string readFile(const std::filesystem::path& file);

struct GameEnd {
    int exitCode = -1;  // -1 when a signal ended it
    int signal = 0;     // the signal that ended it, 0 when none
    std::string err;    // stderr
};

class GameProcess {
public:
    // Starts `pawdo ARGS...` with stdout and stderr in files under `work`.
    GameProcess(const std::filesystem::path& work, const std::vector<std::string>& args);
    ~GameProcess();
    GameProcess(const GameProcess&) = delete;
    GameProcess& operator=(const GameProcess&) = delete;

    pid_t pid() const { return pid_; }
    // Waits up to `limit` for the end (SIGKILL after it, which fails the caller's checks).
    GameEnd wait(std::chrono::seconds limit = std::chrono::seconds(120));

private:
    std::filesystem::path work_;
    pid_t pid_ = -1;
};

// The test's own client of the X display, which does to the game's window
// what a window manager or the server would. Xlib stays out of this header
// (its macros clash with GoogleTest's names).
class XClient {
public:
    XClient();  // throws when there is no display
    ~XClient();
    XClient(const XClient&) = delete;
    XClient& operator=(const XClient&) = delete;

    // The game's top-level window once it is mapped, 0 when none shows within `limit`.
    unsigned long findGameWindow(std::chrono::seconds limit = std::chrono::seconds(60));
    // The window manager's close (WM_DELETE_WINDOW), as the title bar's button sends it.
    void askToClose(unsigned long window);
    // The window destroyed by another client, as with no window manager.
    void destroy(unsigned long window);
    // The game's connection closed by the server (XKillClient, as xkill does).
    void killClientOf(unsigned long window);

private:
    void* display_;
};

}  // namespace ends_tests
