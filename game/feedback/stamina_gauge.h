// The stamina ring as a gauge: its filled arc is the wolf's stamina as a
// share of the played wolf's life stat (full at or above it, empty at 0 or
// below). The ring's colour and size stay the controller's.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/component.h"

namespace game {

class StaminaGauge : public engine::Component {
public:
    void onSceneStart() override;
    void onFrame() override;

    // The share a stamina of `hp` fills of a life of `life`.
    static float share(std::int32_t hp, std::int32_t life);

private:
    std::optional<std::int32_t> stamina() const;

    std::int32_t life_ = 0;
};

}  // namespace game
