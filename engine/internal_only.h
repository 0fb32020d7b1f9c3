// Included by every header under engine/<module>/internal/, right after the
// header names its module:
//     #define PAWDO_INTERNAL_OF physics
//     #include "engine/internal_only.h"
// Those headers are their module's own: they build only in that module's
// sources (the build defines PAWDO_MODULE_<module> for them) and in the
// engine's tests and benchmarks (PAWDO_ENGINE_TESTS). Other modules use the
// module's public headers (engine/<module>/*.h); game and app code too.
// No include guard: every internal header runs the check for its own module.

#ifndef PAWDO_INTERNAL_OF
#error "an engine internal header must name its module (#define PAWDO_INTERNAL_OF module) first"
#endif

#define PAWDO_MODULE_FLAG_(module) PAWDO_MODULE_##module
#define PAWDO_MODULE_FLAG(module) PAWDO_MODULE_FLAG_(module)

#if !defined(PAWDO_ENGINE_TESTS) && !PAWDO_MODULE_FLAG(PAWDO_INTERNAL_OF)
#error "internal header of another engine module: include that module's public header instead"
#endif

#undef PAWDO_INTERNAL_OF
