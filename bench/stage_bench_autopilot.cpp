// The autopilot's sources, built into the benchmarks as well: the autopilot
// lives with pawdo-sim (app/sim), and the stage benchmarks play stages with
// it. Listed here, not compiled twice into one program.
#include "app/sim/autopilot.cpp"
#include "app/sim/autopilot_body.cpp"
#include "app/sim/autopilot_map.cpp"
#include "app/sim/autopilot_route.cpp"
#include "app/sim/autopilot_shapes.cpp"
#include "app/sim/autopilot_steer.cpp"
#include "app/sim/autopilot_stops.cpp"
#include "app/sim/autopilot_watch.cpp"
