/*
 * Decides on the press what a pointer holds and keeps that choice in a map by pointer id, so later
 * moves and the lift go to the same target wherever the pointer wanders. A press that nothing
 * takes is stored as consumed, which makes the rest of its gesture do nothing. Targets are kept as
 * component references and tested before use, since a scene object can go away while it is held.
 * Once a frame the held sticks are turned into one virtual stick value.
 */
#include "app/pawdo/pointer_router.h"

#include "engine/input/input.h"
#include "engine/render/render.h"
#include "engine/services/ads/ad_simulator.h"
#include "engine/services/review/review_stand_in.h"
#include "engine/ui/paged_scroll.h"
#include "engine/ui/touch_stick.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"

namespace desktop {

namespace {

using engine::Vec2;

// The innermost shown paged scroll view under the point.
engine::UiPagedScroll* scrollAt(engine::World& world, Vec2 canvas) {
    // Walks the draw order from its end, so of overlapping or nested views the one drawn last is
    // found first.
    const std::vector<engine::SceneObject*> order = engine::uiDrawOrder(world);
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        auto* scroll = (*it)->getComponent<engine::UiPagedScroll>();
        if (scroll && scroll->isEnabled() && engine::canvasBox(**it).contains(canvas) &&
            engine::insideScrollViews(**it, canvas))
            return scroll;
    }
    return nullptr;
}

// Calling press() both asks a stick whether it wants the point and makes it take hold, so the
// search stops at the first that accepts.
engine::UiTouchStick* pressSceneStick(engine::World& world, Vec2 canvas) {
    for (engine::SceneObject* object : world.objects()) {
        if (!object->isShown() || object->isDestroyed()) continue;
        auto* stick = object->getComponent<engine::UiTouchStick>();
        if (stick && stick->press(canvas)) return stick;
    }
    return nullptr;
}

bool sceneHasStick(engine::World& world) {
    for (engine::SceneObject* object : world.objects())
        if (object->isShown() && !object->isDestroyed() && object->getComponent<engine::UiTouchStick>()) return true;
    return false;
}

}  // namespace

// True means the touch is used up and must reach nothing in the game, whether or not it hit a
// close button. The advert is asked before the review dialog, so with both up only the advert
// reacts.
bool PointerRouter::downOnServiceScreen(Vec2 canvas) {
    if (auto* ads = engine::adSimulator(*world_); ads && ads->shown()) {
        if (engine::advertLayout().closeButton.contains(canvas)) ads->closeShown();
        return true;
    }
    if (auto* review = engine::reviewStandIn(*world_); review && review->isDialogShown()) {
        const engine::ReviewDialogLayout layout = engine::reviewDialogLayout();
        if (layout.notNowButton.contains(canvas) || layout.submitButton.contains(canvas)) review->closeDialog();
        return true;
    }
    return world_->isCovered();
}

PointerRouter::Held PointerRouter::take(Vec2 canvas) {
    Held held;
    held.start = held.last = canvas;
    // Held starts out as Consumed, so returning it untouched swallows the whole gesture.
    if (downOnServiceScreen(canvas)) return held;
    if (engine::UiButton* button = engine::buttonAt(*world_, canvas)) {
        button->pointerDown();
        held.kind = Kind::Button;
        held.button = engine::ComponentRef<engine::UiButton>(button);
        // The view under the button is remembered too, so that move() can turn the press into a
        // swipe. Without a view there the reference is empty and the press stays with the button.
        held.scroll = engine::ComponentRef<engine::UiPagedScroll>(scrollAt(*world_, canvas));
        return held;
    }
    if (engine::UiPagedScroll* scroll = scrollAt(*world_, canvas)) {
        scroll->beginDrag();
        held.kind = Kind::Scroll;
        held.scroll = engine::ComponentRef<engine::UiPagedScroll>(scroll);
        return held;
    }
    if (engine::UiTouchStick* stick = pressSceneStick(*world_, canvas)) {
        held.kind = Kind::SceneStick;
        held.stick = engine::ComponentRef<engine::UiTouchStick>(stick);
        return held;
    }
    // The limit is 1920 * 2 / 3 = 1280, so a touch at y 1279 places the stick and one at 1280 does
    // not. A scene that shows a stick of its own turns this one off everywhere, also outside that
    // stick's box.
    if (canvas.y < kStickArea && !sceneHasStick(*world_)) {
        held.kind = Kind::OwnStick;
        held.own.base = canvas;
    }
    return held;
}

void PointerRouter::down(PointerId id, Vec2 canvas) {
    up(id, canvas);  // a pointer cannot go down twice
    held_[id] = take(canvas);
}

void PointerRouter::move(PointerId id, Vec2 canvas) {
    auto it = held_.find(id);
    if (it == held_.end()) return;
    Held& h = it->second;
    // Taken before `last` is overwritten, as it is the distance since the previous move.
    const Vec2 delta = canvas - h.last;
    h.last = canvas;
    switch (h.kind) {
        case Kind::Button:
            // Dragged off a button in a scroll view: the drag swipes the view instead.
            if (h.scroll && glm::length(canvas - h.start) > kDragSlop) {
                if (h.button) h.button->pointerUp(false);
                h.kind = Kind::Scroll;
                h.scroll->beginDrag();
                // The view catches up with the whole drag, including the part spent within the
                // slop: pressed at x 100 and now at 130, it moves by 30. From the next move on,
                // only the new distance is added. The slop is measured in both directions, so a
                // vertical drag also takes the press off the button.
                h.scroll->dragBy(canvas.x - h.start.x);
            }
            break;
        case Kind::Scroll:
            if (h.scroll) h.scroll->dragBy(delta.x);
            break;
        case Kind::SceneStick:
            if (h.stick) h.stick->moveTo(canvas);
            break;
        case Kind::OwnStick: {
            Vec2 knob = canvas - h.own.base;
            // Shortens the offset to the radius and keeps its direction: (300, 0) times 150 / 300
            // becomes (150, 0). The division only happens above the radius, so the length is never
            // zero.
            if (const float length = glm::length(knob); length > kStickRadius) knob *= kStickRadius / length;
            h.own.knob = knob;
            break;
        }
        case Kind::Consumed: break;
    }
}

void PointerRouter::up(PointerId id, Vec2 canvas) {
    auto it = held_.find(id);
    if (it == held_.end()) return;
    // Copied and erased before the target is told, so if a button's action ends up in releaseAll()
    // this pointer is already gone and is not let go twice.
    Held h = it->second;
    held_.erase(it);
    switch (h.kind) {
        case Kind::Button:
            if (h.button) {
                // The press counts only when the lift is over the same button and nothing has
                // covered the game in the meantime.
                const bool inside = !world_->isCovered() && engine::buttonAt(*world_, canvas) == h.button.get();
                h.button->pointerUp(inside);
            }
            break;
        case Kind::Scroll:
            if (h.scroll) h.scroll->endDrag();
            break;
        case Kind::SceneStick:
            if (h.stick) h.stick->release();
            break;
        case Kind::OwnStick:
        case Kind::Consumed: break;
    }
}

void PointerRouter::releaseAll() {
    for (auto& [id, h] : held_) {
        if (h.kind == Kind::Button && h.button) h.button->pointerUp(false);  // let go without a press
        if (h.kind == Kind::Scroll && h.scroll) h.scroll->endDrag();
        if (h.kind == Kind::SceneStick && h.stick) h.stick->release();
    }
    held_.clear();
}

// The first usable stick in order of pointer id wins. A scene stick that is gone or no longer held
// is passed over, and with none left the virtual stick is released, so an old direction does not
// linger.
void PointerRouter::feedVirtualStick() const {
    engine::VirtualStick& stick = engine::requireInputSystem(*world_).devices().virtualStick();
    for (const auto& [id, h] : held_) {
        if (h.kind == Kind::SceneStick && h.stick && h.stick->isHeld()) {
            stick.set(h.stick->value());
            return;
        }
        if (h.kind == Kind::OwnStick) {
            // Scales the knob to a length of 0 to 1: an offset of 75 gives 0.5.
            stick.set(h.own.knob / kStickRadius);
            return;
        }
    }
    stick.release();
}

std::optional<OwnStick> PointerRouter::ownStick() const {
    for (const auto& [id, h] : held_)
        if (h.kind == Kind::OwnStick) return h.own;
    return std::nullopt;
}

}  // namespace desktop
