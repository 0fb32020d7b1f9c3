// Where a mouse press or a touch goes, in canvas units. In order: the
// advert on screen takes every touch (its close button closes it); the
// review dialog takes every touch (its buttons close it); a covered game
// takes none; a button is held and pressed when the touch ends on it (a
// drag that starts on a button inside a paged scroll view swipes the view
// instead); a paged scroll view is swiped; a scene's on-screen stick takes
// touches in its box; anywhere else in the lower two thirds of the screen
// a touch puts the game's own stick there. Each pointer (the mouse, each
// finger) keeps what it took until it is lifted.
#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "engine/math/math.h"
#include "engine/scene/object_ref.h"

namespace engine {
class World;
class UiButton;
class UiPagedScroll;
class UiTouchStick;
struct StickDrawing;
}  // namespace engine

namespace desktop {

using PointerId = std::int64_t;

// The own stick: base where the touch went down, knob up to `kStickRadius` away.
struct OwnStick {
    engine::Vec2 base{0, 0};
    engine::Vec2 knob{0, 0};  // offset from the base
};

class PointerRouter {
public:
    static constexpr float kStickRadius = 150;             // canvas units
    static constexpr float kStickArea = 1920.0f * 2 / 3;   // canvas y below which a touch steers
    static constexpr float kDragSlop = 24;                 // canvas units a press may move and still be a tap

    explicit PointerRouter(engine::World& world) : world_(&world) {}

    void down(PointerId id, engine::Vec2 canvas);
    void move(PointerId id, engine::Vec2 canvas);
    void up(PointerId id, engine::Vec2 canvas);
    // Lets go of everything (focus lost, scene changed): nothing is pressed.
    void releaseAll();

    // Writes this frame's stick into the input devices' virtual stick.
    void feedVirtualStick() const;
    // The own stick while a pointer holds it.
    std::optional<OwnStick> ownStick() const;

private:
    enum class Kind { Consumed, Button, Scroll, SceneStick, OwnStick };
    struct Held {
        Kind kind = Kind::Consumed;
        engine::ComponentRef<engine::UiButton> button;
        engine::ComponentRef<engine::UiPagedScroll> scroll;
        engine::ComponentRef<engine::UiTouchStick> stick;
        engine::Vec2 start{0, 0};
        engine::Vec2 last{0, 0};
        OwnStick own;
    };

    bool downOnServiceScreen(engine::Vec2 canvas);
    Held take(engine::Vec2 canvas);

    engine::World* world_;
    std::map<PointerId, Held> held_;
};

}  // namespace desktop
