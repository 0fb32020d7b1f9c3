// The red edge of the screen when the wolf is hurt: the images under this
// object (bands along the edges, in the colours and strengths content gives
// them) light up at once and fade out. Faded out, they are switched off, so
// they cost nothing to draw.
#pragma once

#include <vector>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_image.h"

namespace game {

class HurtFlash : public engine::Component {
public:
    static void describe(engine::ClassBuilder<HurtFlash>& d);

    float fadeSeconds = 0.45f;  // from full strength to nothing

    // Full strength again; called every step the wolf is hurt, so it stays lit.
    void Flash();
    float strength() const { return strength_; }

    void onSceneStart() override;
    void onFrame() override;

private:
    struct Band {
        engine::ComponentRef<engine::UiImage> image;
        float alpha;  // at full strength: the colour content gave it
    };
    void show();

    std::vector<Band> bands_;
    float strength_ = 0;
};

}  // namespace game
