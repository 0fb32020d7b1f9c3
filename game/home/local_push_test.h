// The reminder notifications: whenever the app gains or loses focus, the
// reminders still pending are replaced by three new ones, due one, two and
// four days later, so they count from the last time the player left (or
// came back to) the app. The component holds no state.
#pragma once

#include "engine/scene/component.h"

namespace game {

class LocalPushTest : public engine::Component {
public:
    void onFocusChange(bool focused) override;
};

}  // namespace game
