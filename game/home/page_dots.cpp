#include "game/home/page_dots.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/ui/ui_image.h"
#include "engine/world/world.h"

namespace game {

void PageDots::describe(engine::ClassBuilder<PageDots>& d) {
    d.field("pages", &PageDots::pages)
        .field("dots", &PageDots::dots)
        .field("current", &PageDots::current)
        .field("other", &PageDots::other);
}

void PageDots::onSceneStart() {
    if (!pages) {
        world().log().write("PageDots: \"pages\" is not set to a paged scroll view");
        return;
    }
    listener_ = pages->addPageListener([this](std::int32_t page) { colourDots(page); });
    // Colours the dots for the page already shown, without waiting for a page change.
    colourDots(pages->currentPage());
}

void PageDots::onDestroy() {
    // The listener captures this, so it must not outlive the component. 0 means none was added,
    // and the reset below keeps a second call from removing it again.
    if (pages && listener_ != 0) pages->removePageListener(listener_);
    listener_ = 0;
}

void PageDots::colourDots(std::int32_t page) {
    for (std::size_t i = 0; i < dots.size(); ++i) {
        engine::SceneObject* dot = dots[i].get();
        auto* image = dot ? dot->getComponent<engine::UiImage>() : nullptr;
        if (!image) {
            world().log().write("PageDots: dot " + std::to_string(i) + " has no image");
            continue;
        }
        image->colour = static_cast<std::int32_t>(i) == page ? current : other;
    }
}

}  // namespace game
