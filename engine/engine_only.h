// Included first by the few public headers that are faces for the rest of
// the engine only (the save database the engine's adapters keep tables in):
// they build in the engine libraries and the engine's tests and benchmarks,
// never in game or app code.
#pragma once

#ifndef PAWDO_ENGINE_INTERNAL
#error "engine-only header: game and app code use the module's public header instead"
#endif
