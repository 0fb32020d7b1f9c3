// A paged scroll view: its child objects are its pages, laid side by side
// one view's width apart, and the view shows one page at a time. It can be
// sent to a page (at once, or sliding there over `animationSeconds`) and
// swiped by dragging. The current page is the page it shows or is sliding
// to; whenever it changes, the view tells its listeners (callbacks other
// components register, and the operations content binds to
// `onPageChanged`) right away, so they read the new page.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/content/field_value.h"
#include "engine/scene/component.h"

namespace engine {

class UiPagedScroll : public Component {
public:
    static void describe(ClassBuilder<UiPagedScroll>& d);

    enum class Motion { Instant, Animated };
    using PageListener = std::function<void(std::int32_t page)>;
    using ListenerId = std::uint32_t;

    std::int32_t startPage = 0;
    float animationSeconds = 0.25f;
    // The part of a page's width a drag must cover to turn to the next page.
    float swipeThreshold = 0.15f;
    std::vector<BoundCall> onPageChanged;

    std::int32_t pageCount() const;
    std::int32_t currentPage() const;
    // In pages: 1.5 is halfway from page 1 to page 2.
    float scrollPosition() const;
    bool isSliding() const { return sliding_; }
    bool isDragged() const { return dragged_; }

    // A page outside 0 to pageCount() - 1 is a mistake of the caller: the
    // view writes a debug line and goes to the nearest page.
    void goToPage(std::int32_t page, Motion motion = Motion::Animated);

    ListenerId addPageListener(PageListener listener);
    void removePageListener(ListenerId id);

    // A drag across the view in canvas units (to the left is negative and
    // brings the next page in); on release it settles on a page.
    void beginDrag();
    void dragBy(float deltaX);
    void endDrag();
    // A whole drag at once: begin, move by deltaX, release.
    void swipe(float deltaX);

    // Operations for buttons: slide to a page, the next or the previous one.
    void GoToPage(std::int32_t page) { goToPage(page); }
    void NextPage();
    void PreviousPage();

    void onFrame() override;
    void onHidden() override;

private:
    struct Listener {
        ListenerId id;
        PageListener call;
    };

    std::int32_t clampedPage(std::int32_t page) const;
    float pageWidth() const;
    void setPage(std::int32_t page);
    void placeAt(float position);
    void settle();
    void notify(std::int32_t page);

    bool placed_ = false;  // until the first move the view rests on startPage
    std::int32_t page_ = 0;
    float position_ = 0;
    bool sliding_ = false;
    float slideFrom_ = 0;
    float slideSeconds_ = 0;
    bool dragged_ = false;
    std::vector<Listener> listeners_;
    ListenerId nextListener_ = 1;
};

}  // namespace engine
