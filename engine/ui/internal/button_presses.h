// Who hears button presses: kept per world (its class-wide state), filled
// through listenToPresses and told by UiButton::press.
#pragma once

#define PAWDO_INTERNAL_OF ui
#include "engine/internal_only.h"

#include "engine/core/listeners.h"

namespace engine {

class UiButton;

struct ButtonPresses {
    Listeners<const UiButton*> listeners;
};

}  // namespace engine
