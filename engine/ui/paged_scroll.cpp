#include "engine/ui/paged_scroll.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <string>

#include "engine/content/component_registry.h"
#include "engine/ui/internal/run_calls.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"

namespace engine {

void UiPagedScroll::describe(ClassBuilder<UiPagedScroll>& d) {
    d.field("startPage", &UiPagedScroll::startPage)
        .field("animationSeconds", &UiPagedScroll::animationSeconds)
        .field("swipeThreshold", &UiPagedScroll::swipeThreshold)
        .field("onPageChanged", &UiPagedScroll::onPageChanged)
        .operation("GoToPage", &UiPagedScroll::GoToPage)
        .operation("NextPage", &UiPagedScroll::NextPage)
        .operation("PreviousPage", &UiPagedScroll::PreviousPage);
}

std::int32_t UiPagedScroll::pageCount() const { return static_cast<std::int32_t>(object().children().size()); }

std::int32_t UiPagedScroll::clampedPage(std::int32_t page) const {
    // The inner max keeps the upper bound at 0 when there are no pages, since std::clamp needs a
    // low bound no greater than the high one.
    return std::clamp(page, 0, std::max(0, pageCount() - 1));
}

std::int32_t UiPagedScroll::currentPage() const { return placed_ ? page_ : clampedPage(startPage); }

float UiPagedScroll::scrollPosition() const { return placed_ ? position_ : static_cast<float>(currentPage()); }

float UiPagedScroll::pageWidth() const { return canvasBox(object()).size().x; }

void UiPagedScroll::placeAt(float position) {
    // The first placing fixes the page, so later changes to startPage have no effect.
    if (!placed_) page_ = clampedPage(startPage);
    placed_ = true;
    position_ = position;
}

void UiPagedScroll::goToPage(std::int32_t page, Motion motion) {
    if (page < 0 || page >= pageCount()) {
        world().log().write("paged scroll \"" + object().name() + "\": no page " + std::to_string(page) +
                            " (it has " + std::to_string(pageCount()) + ")");
        page = clampedPage(page);
    }
    const float from = scrollPosition();
    placeAt(from);
    dragged_ = false;
    const float to = static_cast<float>(page);
    // A duration of zero jumps instead, so a slide starts only with a positive divisor for
    // onFrame.
    sliding_ = motion == Motion::Animated && animationSeconds > 0 && from != to;
    if (sliding_) {
        slideFrom_ = from;
        slideSeconds_ = 0;
    } else {
        position_ = to;
    }
    // Comes last because listeners run inside it and may move the view again, so the motion state
    // must already be complete.
    setPage(page);
}

void UiPagedScroll::setPage(std::int32_t page) {
    if (page == page_) return;
    page_ = page;
    notify(page);
}

void UiPagedScroll::notify(std::int32_t page) {
    // Copies: a listener may add or remove listeners, or move the view again.
    const std::vector<Listener> listeners = listeners_;
    // A listener removed during this round is still called, from the copy.
    for (const Listener& listener : listeners) listener.call(page);
    runCalls(onPageChanged, object(), "paged scroll");
}

UiPagedScroll::ListenerId UiPagedScroll::addPageListener(PageListener listener) {
    const ListenerId id = nextListener_++;
    listeners_.push_back({id, std::move(listener)});
    return id;
}

void UiPagedScroll::removePageListener(ListenerId id) {
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

void UiPagedScroll::NextPage() {
    // Stops quietly at the last page, where goToPage would write a log line. The current page is
    // already the target of a slide, so two quick calls from page 0 lead to page 2.
    if (currentPage() + 1 < pageCount()) goToPage(currentPage() + 1);
}

void UiPagedScroll::PreviousPage() {
    if (currentPage() > 0) goToPage(currentPage() - 1);
}

void UiPagedScroll::beginDrag() {
    placeAt(scrollPosition());
    sliding_ = false;  // the finger catches a sliding page where it is
    dragged_ = true;
}

void UiPagedScroll::dragBy(float deltaX) {
    assert(dragged_ && "dragBy needs beginDrag first");
    const float width = pageWidth();
    if (!dragged_ || width <= 0) return;
    const float last = static_cast<float>(std::max(0, pageCount() - 1));
    // On a view 1080 wide, a deltaX of -270 adds 0.25 of a page; the clamp stops the drag at the
    // first and last page.
    position_ = std::clamp(position_ - deltaX / width, 0.0f, last);
}

void UiPagedScroll::endDrag() {
    if (!dragged_) return;
    dragged_ = false;
    settle();
}

// A drag past half a page lands on the nearest page; a shorter one that
// still covers the threshold turns one page its way; anything less slides back.
void UiPagedScroll::settle() {
    // From page 1, a position of 1.2 is past the default threshold of 0.15 and turns to page 2,
    // while 2.6 rounds to page 3.
    const float moved = position_ - static_cast<float>(page_);
    std::int32_t target = page_;
    if (std::abs(moved) >= 0.5f) target = static_cast<std::int32_t>(std::lround(position_));
    else if (std::abs(moved) >= swipeThreshold) target = page_ + (moved > 0 ? 1 : -1);
    goToPage(clampedPage(target));
}

void UiPagedScroll::swipe(float deltaX) {
    beginDrag();
    dragBy(deltaX);
    endDrag();
}

void UiPagedScroll::onFrame() {
    if (!sliding_) return;
    slideSeconds_ += world().time().unscaledFrameSeconds;
    const float t = std::min(1.0f, slideSeconds_ / animationSeconds);
    // At half the time this is 1 - 0.125, so 0.875 of the way is done.
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);  // fast start, gentle stop
    const float to = static_cast<float>(page_);
    position_ = slideFrom_ + (to - slideFrom_) * eased;
    if (t >= 1) {
        // Lands exactly on the page, free of rounding, because goToPage compares positions for
        // equality.
        position_ = to;
        sliding_ = false;
    }
}

void UiPagedScroll::onHidden() {
    // A hidden view comes back resting on its page.
    if (!placed_) return;
    sliding_ = false;
    dragged_ = false;
    position_ = static_cast<float>(page_);
}

}  // namespace engine
