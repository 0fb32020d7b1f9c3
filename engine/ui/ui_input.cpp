#include "engine/ui/ui.h"

#include "engine/ui/internal/button_presses.h"

#include "engine/animation/animator.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"

namespace engine {

namespace {

// A panel that its animator has faded out (a closed panel stays shown for
// its closing animation) is not drawn, so its buttons take no presses.
bool fadedOut(const SceneObject& object) {
    // Starts at the object itself and climbs, so a faded animator on any ancestor counts.
    for (const SceneObject* o = &object; o; o = o->parent()) {
        const Animator* animator = o->getComponent<Animator>();
        if (animator && animator->isEnabled() && animator->pose().alpha <= 0.002f) return true;
    }
    return false;
}

}  // namespace

UiButton* buttonAt(World& world, Vec2 canvasPoint) {
    const std::vector<SceneObject*> order = uiDrawOrder(world);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        const SceneObject& object = **it;
        auto* button = object.getComponent<UiButton>();
        if (!button || !button->isEnabled() || fadedOut(object)) continue;
        if (button->touchBox().contains(canvasPoint) && insideScrollViews(object, canvasPoint)) return button;
    }
    return nullptr;
}

UiButton* pressAt(World& world, Vec2 canvasPoint) {
    if (world.isCovered()) return nullptr;
    UiButton* button = buttonAt(world, canvasPoint);
    return button && button->press() ? button : nullptr;
}

Subscription listenToPresses(World& world, std::function<void(const UiButton&)> listener) {
    return world.classWide<ButtonPresses>().listeners.add(
        [listener = std::move(listener)](const UiButton* const& button) { listener(*button); });
}

}  // namespace engine
