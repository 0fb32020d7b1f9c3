#include "engine/ui/ui_button.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/ui/internal/button_presses.h"
#include "engine/ui/internal/run_calls.h"
#include "engine/world/world.h"

namespace engine {

void UiButton::describe(ClassBuilder<UiButton>& d) {
    d.field("interactable", &UiButton::interactable)
        .field("onClick", &UiButton::onClick)
        .field("pressedTint", &UiButton::pressedTint)
        .field("disabledTint", &UiButton::disabledTint)
        .field("touchMargin", &UiButton::touchMargin);
}

bool UiButton::canBePressed() const {
    return isEnabled() && interactable && object().isShown() && !object().isDestroyed();
}

bool UiButton::press() {
    if (!canBePressed()) return false;
    flashSeconds_ = kPressFlashSeconds;
    world().classWide<ButtonPresses>().listeners.notify(this);
    runCalls(onClick, object(), "button");
    return true;
}

UiBox UiButton::touchBox() const { return canvasBox(object(), touchMargin); }

void UiButton::pointerDown() { held_ = canBePressed(); }

bool UiButton::pointerUp(bool insideButton) {
    const bool wasHeld = held_;
    held_ = false;
    // press() checks the conditions again, since the button may have been disabled while it was
    // held.
    return wasHeld && insideButton && press();
}

Colour UiButton::tint() const {
    if (!interactable) return disabledTint;
    return showsPressed() ? pressedTint : Colour{1, 1, 1, 1};
}

void UiButton::onFrame() {
    flashSeconds_ = std::max(0.0f, flashSeconds_ - world().time().unscaledFrameSeconds);
}

}  // namespace engine
