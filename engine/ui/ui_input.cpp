#include "engine/ui/ui.h"

#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"

namespace engine {

UiButton* buttonAt(World& world, Vec2 canvasPoint) {
    const std::vector<SceneObject*> order = uiDrawOrder(world);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const SceneObject& object = **it;
        auto* button = object.getComponent<UiButton>();
        if (!button || !button->enabled) continue;
        if (canvasBox(object).contains(canvasPoint) && insideScrollViews(object, canvasPoint)) return button;
    }
    return nullptr;
}

UiButton* pressAt(World& world, Vec2 canvasPoint) {
    if (world.isCovered()) return nullptr;
    UiButton* button = buttonAt(world, canvasPoint);
    return button && button->press() ? button : nullptr;
}

}  // namespace engine
