// Included first by every header under engine/<module>/internal/. Those
// headers are the engine's own: they build inside the engine libraries and
// the engine's tests and benchmarks, and nowhere else. Game and app code
// include a module's public header (engine/<module>/<module>.h) instead.
#pragma once

#ifndef PAWDO_ENGINE_INTERNAL
#error "engine internal header: include the module's public header instead"
#endif
