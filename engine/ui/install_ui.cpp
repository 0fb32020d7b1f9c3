#include "engine/ui/ui.h"

#include "engine/content/component_registry.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paged_scroll.h"
#include "engine/ui/touch_stick.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_model.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_text.h"

namespace engine {

void registerUiParts(ComponentRegistry& registry) {
    registry.add<UiCanvas>("UiCanvas");
    registry.add<UiRect>("UiRect");
    registry.add<UiText>("UiText");
    registry.add<UiModel>("UiModel");
    registry.add<UiImage>("UiImage");
    registry.add<UiButton>("UiButton");
    registry.add<UiPagedScroll>("UiPagedScroll");
    registry.add<UiTouchStick>("UiTouchStick");
}

}  // namespace engine
