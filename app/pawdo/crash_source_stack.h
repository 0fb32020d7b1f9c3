// The crash report's second stack: the frames with their functions, source
// files and lines (backward-cpp reading the debug info through libdw). It
// allocates and reads files, which a crashed process may not survive, so the
// report writes it last, after the async-signal-safe part, under an alarm
// that ends a resolver that hangs. Without backward-cpp it writes nothing.
#pragma once

namespace desktop {

void writeSourceStack(int fd);

}  // namespace desktop
