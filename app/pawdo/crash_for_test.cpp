#include "app/pawdo/crash_for_test.h"

#include <signal.h>

#include <cstdlib>
#include <stdexcept>

namespace desktop {

void crashForTest(const std::string& kind) {
    if (kind == "segv") ::raise(SIGSEGV);
    if (kind == "exception") throw std::logic_error("a crash asked for by --crash-for-test");
    std::abort();
}

}  // namespace desktop
