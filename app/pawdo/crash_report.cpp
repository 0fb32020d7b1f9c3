#include "app/pawdo/crash_report.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <exception>
#include <initializer_list>

#include "app/pawdo/crash_source_stack.h"

namespace desktop {

namespace {

constexpr std::size_t kLines = 40;
constexpr std::size_t kLineBytes = 300;
constexpr std::size_t kPathBytes = 4096;
constexpr int kFrames = 64;

struct Remembered {
    std::array<std::array<char, kLineBytes>, kLines> lines{};
    std::atomic<std::size_t> written{0};
};

// Fixed storage: the handler may neither allocate nor lock.
Remembered remembered;
std::array<char, kPathBytes> reportDir{};
std::array<char, 64> versionText{};
std::array<char, 512> exceptionText{};
std::array<char, 1 << 20> handlerStack{};  // room for the source stack's resolver too

void copyInto(char* to, std::size_t capacity, std::string_view from) {
    const std::size_t n = from.size() < capacity - 1 ? from.size() : capacity - 1;
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

void put(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
}

// Writes `value` with at least `digits` digits into `out`.
char* digitsOf(char* out, long value, int digits) {
    char reversed[24];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 || n < digits);
    while (n > 0) *out++ = reversed[--n];
    *out = '\0';
    return out;
}

// "YYYYMMDD-HHMMSS" of `t` in UTC without gmtime (not async-signal-safe):
// the days-to-civil-date conversion of the proleptic Gregorian calendar.
void stampOf(std::time_t t, char* out) {
    const long days = static_cast<long>(t / 86400);
    const long secs = static_cast<long>(t % 86400);
    const long z = days + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long day = doy - (153 * mp + 2) / 5 + 1;
    const long month = mp < 10 ? mp + 3 : mp - 9;
    const long year = yoe + era * 400 + (month <= 2 ? 1 : 0);
    out = digitsOf(out, year, 4);
    out = digitsOf(out, month, 2);
    out = digitsOf(out, day, 2);
    *out++ = '-';
    out = digitsOf(out, secs / 3600, 2);
    out = digitsOf(out, secs / 60 % 60, 2);
    digitsOf(out, secs % 60, 2);
}

const char* signalName(int signal) {
    switch (signal) {
        case SIGSEGV: return "SIGSEGV (invalid memory access)";
        case SIGABRT: return "SIGABRT (aborted)";
        case SIGFPE: return "SIGFPE (arithmetic error)";
        case SIGBUS: return "SIGBUS (bus error)";
        case SIGILL: return "SIGILL (illegal instruction)";
        default: return "a fatal signal";
    }
}

void writeLastLines(int fd) {
    const std::size_t written = remembered.written.load();
    const std::size_t first = written > kLines ? written - kLines : 0;
    for (std::size_t i = first; i < written; ++i) {
        put(fd, "  ");
        put(fd, remembered.lines[i % kLines].data());
        put(fd, "\n");
    }
}

void writeReport(int fd, int signal) {
    put(fd, "Pawdo ");
    put(fd, versionText.data());
    put(fd, " stopped on ");
    put(fd, signalName(signal));
    put(fd, "\n");
    if (exceptionText[0] != '\0') {
        put(fd, "uncaught exception: ");
        put(fd, exceptionText.data());
        put(fd, "\n");
    }
    put(fd, "\nstack:\n");
    void* frames[kFrames];
    const int count = backtrace(frames, kFrames);
    backtrace_symbols_fd(frames, count, fd);
    put(fd, "\nlast log lines:\n");
    writeLastLines(fd);
}

// The thread writing the report; a crash in another thread meanwhile (one
// fault often brings down several) waits for it instead of ending the
// process with half a report, and one in the report's own writing ends it.
std::atomic<pid_t> reporting{0};

void endBy(int signal) {
    ::signal(signal, SIG_DFL);
    ::raise(signal);  // delivered once the handler returns: ends the process as it would have
}

void onFatalSignal(int signal, siginfo_t*, void*) {
    const pid_t self = static_cast<pid_t>(::gettid());
    pid_t none = 0;
    if (!reporting.compare_exchange_strong(none, self)) {
        if (none == self) return endBy(signal);
        for (;;) ::pause();
    }
    char path[kPathBytes + 40];
    char* end = path;
    for (const char* c = reportDir.data(); *c != '\0'; ++c) *end++ = *c;
    const char* name = "/crash-";
    while (*name != '\0') *end++ = *name++;
    stampOf(std::time(nullptr), end);
    end += std::strlen(end);
    std::memcpy(end, ".txt", 5);
    ::mkdir(reportDir.data(), 0755);  // a first run may crash before the save made the folder
    const int fd = ::open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
        writeReport(fd, signal);
        put(STDERR_FILENO, "pawdo: the game crashed; the report is ");
        put(STDERR_FILENO, path);
        put(STDERR_FILENO, "\n");
        writeSourceStack(fd);
        ::close(fd);
    }
    endBy(signal);
}

[[noreturn]] void onUncaughtException() {
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            copyInto(exceptionText.data(), exceptionText.size(), e.what());
        } catch (...) {
            copyInto(exceptionText.data(), exceptionText.size(), "(not a std::exception)");
        }
    }
    std::abort();  // the SIGABRT handler writes the report
}

}  // namespace

void rememberLogLine(std::string_view line) {
    const std::size_t slot = remembered.written.load() % kLines;
    copyInto(remembered.lines[slot].data(), kLineBytes, line);
    remembered.written.fetch_add(1);
}

void installCrashReport(const std::filesystem::path& dataDir, std::string_view version) {
    copyInto(reportDir.data(), reportDir.size(), dataDir.string());
    copyInto(versionText.data(), versionText.size(), version);
    static bool installed = false;
    if (installed) return;
    installed = true;
    // The unwinder loads libgcc at its first use; done here, not in the handler.
    void* warmUp[1];
    backtrace(warmUp, 1);
    stack_t stack{};
    stack.ss_sp = handlerStack.data();
    stack.ss_size = handlerStack.size();
    sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_sigaction = onFatalSignal;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_NODEFER;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) sigaction(signal, &action, nullptr);
    std::set_terminate(onUncaughtException);
}

}  // namespace desktop
