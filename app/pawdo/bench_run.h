// `pawdo --bench`: the figures that matter on the desktop, measured in the
// window: cold start to the first drawn home frame, the frame time of the
// stage scene with the largest stage (median and 99th percentile, the
// autopilot playing it), the frame time of the hunting field with its
// largest prey group (the hunting autopilot playing it), and peak resident
// memory. Prints one JSON line per figure.
#pragma once

#include "app/pawdo/options.h"

namespace desktop {

int runBench(const Options& options);

}  // namespace desktop
