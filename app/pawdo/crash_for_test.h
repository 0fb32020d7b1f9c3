// `pawdo --script FILE --crash-for-test KIND`: the game crashes on purpose
// once the script has played (the stage still running), so the crash
// report's test can check the report and the save after a real crash.
#pragma once

#include <string>

namespace desktop {

// KIND: "segv" (SIGSEGV), "abort" (SIGABRT) or "exception" (uncaught). Does not return.
[[noreturn]] void crashForTest(const std::string& kind);

}  // namespace desktop
