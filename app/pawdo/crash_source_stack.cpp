#include "app/pawdo/crash_source_stack.h"

#include <unistd.h>

#include <cstdio>

#if PAWDO_HAS_BACKWARD
#define BACKWARD_HAS_DW 1
#include <backward.hpp>
#endif

namespace desktop {

void writeSourceStack(int fd) {
#if PAWDO_HAS_BACKWARD
    constexpr unsigned kHangSeconds = 5;
    ::alarm(kHangSeconds);  // SIGALRM's default ends the process; the report so far is on disk
    backward::StackTrace stack;
    stack.load_here(64);
    stack.skip_n_firsts(3);  // this function, the handler and the signal's return
    backward::Printer printer;
    printer.snippet = false;
    printer.color_mode = backward::ColorMode::never;
    printer.address = true;
    std::FILE* out = ::fdopen(::dup(fd), "a");
    if (!out) return;
    std::fputs("\nstack with source lines:\n", out);
    printer.print(stack, out);
    std::fclose(out);
    ::alarm(0);
#else
    (void)fd;
#endif
}

}  // namespace desktop
