// The coin counter in the corner of the stage screen: the coins picked up
// in this attempt (the stage controller's count; display only), with a
// short pop of the number each time it goes up.
#pragma once

#include <cstdint>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class Controller;

class CoinCounter : public engine::Component {
public:
    static void describe(engine::ClassBuilder<CoinCounter>& d);

    float popSeconds = 0.3f;
    float popGrowth = 0.35f;  // the number grows by this share at the pop's start

    std::int32_t shown() const { return shown_; }

    void onSceneStart() override;
    void onFrame() override;

private:
    void show(std::int32_t coins);

    engine::ComponentRef<Controller> controller_;
    std::int32_t shown_ = 0;
    std::int32_t fontSize_ = 0;  // as content gave it
    float popAge_ = 1e9f;
};

}  // namespace game
