// The UI: canvases, rects, texts, images, buttons, paged scroll views and
// the on-screen stick, as parts content places like any component. The UI
// keeps its state headless; a renderer draws it from uiDrawOrder.
#pragma once

#include "engine/content/component_registry.h"

namespace engine {

void registerUiParts(ComponentRegistry& registry);

}  // namespace engine
