#include "tests/desktop/ends/game_process.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace ends_tests {

namespace {

bool isGameWindow(Display* display, Window window) {
    char* name = nullptr;
    const bool named = XFetchName(display, window, &name) != 0 && name && std::strcmp(name, "Pawdo") == 0;
    if (name) XFree(name);
    XWindowAttributes attributes;
    return named && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

}  // namespace

std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

GameProcess::GameProcess(const std::filesystem::path& work, const std::vector<std::string>& args) : work_(work) {
    std::filesystem::create_directories(work);
    std::vector<std::string> argv{PAWDO};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& a : argv) pointers.push_back(a.data());
    pointers.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 1, (work / "stdout").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 2, (work / "stderr").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // With no session bus D-Bus forks to launch one, which can hang a threaded
    // process under the sanitizers; an address that fails at once avoids it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/pawdo-no-session-bus", 1);
    const int failed = posix_spawn(&pid_, PAWDO, &files, nullptr, pointers.data(), environ);
    posix_spawn_file_actions_destroy(&files);
    if (failed) throw std::runtime_error(std::string("cannot start ") + PAWDO + ": " + std::strerror(failed));
}

GameProcess::~GameProcess() {
    if (pid_ > 0) {
        ::kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }
}

GameEnd GameProcess::wait(std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (waitpid(pid_, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > until) {
            ::kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    pid_ = -1;
    GameEnd end;
    if (WIFEXITED(status)) end.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
    end.err = readFile(work_ / "stderr");
    return end;
}

int ignoreErrors(Display*, XErrorEvent*) { return 0; }

XClient::XClient() : display_(XOpenDisplay(nullptr)) {
    if (!display_) throw std::runtime_error("no X display: run the test under xvfb-run");
    XSetErrorHandler(ignoreErrors);  // the game's window may be gone by the time a request reaches it
}

XClient::~XClient() { XCloseDisplay(static_cast<Display*>(display_)); }

unsigned long XClient::findGameWindow(std::chrono::seconds limit) {
    Display* display = static_cast<Display*>(display_);
    const auto until = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < until) {
        Window root = 0, parent = 0;
        Window* children = nullptr;
        unsigned int count = 0;
        Window found = 0;
        if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
            for (unsigned int i = 0; i < count && !found; ++i)
                if (isGameWindow(display, children[i])) found = children[i];
            if (children) XFree(children);
        }
        if (found) return found;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return 0;
}

void XClient::askToClose(unsigned long window) {
    Display* display = static_cast<Display*>(display_);
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
}

void XClient::destroy(unsigned long window) {
    XDestroyWindow(static_cast<Display*>(display_), window);
    XSync(static_cast<Display*>(display_), False);
}

void XClient::killClientOf(unsigned long window) {
    XKillClient(static_cast<Display*>(display_), window);
    XSync(static_cast<Display*>(display_), False);
}

}  // namespace ends_tests
