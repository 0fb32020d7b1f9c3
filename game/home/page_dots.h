// The dots under a paged scroll view, one a page: the dot of the page shown
// takes the `current` colour, the others the `other` colour, from the scene
// start and at every page change.
#pragma once

#include <vector>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/paged_scroll.h"

namespace game {

class PageDots : public engine::Component {
public:
    static void describe(engine::ClassBuilder<PageDots>& d);

    engine::ComponentRef<engine::UiPagedScroll> pages;
    std::vector<engine::ObjectRef> dots;  // in page order, each with a UiImage
    engine::Colour current{0.35f, 0.35f, 0.4f, 1};
    engine::Colour other{0.75f, 0.75f, 0.78f, 1};

    void onSceneStart() override;
    void onDestroy() override;

private:
    void colourDots(std::int32_t page);

    engine::UiPagedScroll::ListenerId listener_ = 0;
};

}  // namespace game
