#include "game/feedback/hurt_flash.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/world/world.h"

namespace game {

void HurtFlash::describe(engine::ClassBuilder<HurtFlash>& d) {
    d.field("fadeSeconds", &HurtFlash::fadeSeconds);
}

void HurtFlash::onSceneStart() {
    bands_.clear();
    for (engine::SceneObject* child : object().children())
        if (engine::UiImage* image = child->getComponent<engine::UiImage>())
            bands_.push_back({engine::ComponentRef<engine::UiImage>(image), image->colour.a});
    strength_ = 0;
    // This writes alpha 0 into the images, so their content alphas must have been stored by the
    // loop above first.
    show();
}

void HurtFlash::Flash() {
    strength_ = 1;
    show();
}

void HurtFlash::onFrame() {
    if (strength_ <= 0) return;
    strength_ = std::max(0.0f, strength_ - world().time().frameSeconds / std::max(fadeSeconds, 0.01f));
    show();
}

// Eased, so the red holds a moment and then goes quickly.
void HurtFlash::show() {
    // At strength 0.5 this gives 0.75, so a band of alpha 0.8 still shows at 0.6.
    const float eased = strength_ * (2 - strength_);
    for (Band& band : bands_) {
        engine::UiImage* image = band.image.get();
        if (!image) continue;
        image->colour.a = band.alpha * eased;
        image->setEnabled(strength_ > 0);
    }
}

}  // namespace game
