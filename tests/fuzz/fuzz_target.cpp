// One libFuzzer target: FUZZ_FEEDER names the feeder (feeders.h) that takes each input.
#include <cstdint>
#include <cstdio>

#include "tests/fuzz/feeders.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // The script runner prints its JSON lines to stdout; the fuzzer reports on stderr.
    if (!std::freopen("/dev/null", "w", stdout)) return 1;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static fuzz::FUZZ_FEEDER feeder;
    feeder.feed({reinterpret_cast<const char*>(data), size});
    return 0;
}
