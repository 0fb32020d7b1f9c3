#include "game/guidance/target_pointers.h"

#include <array>
#include <cmath>
#include <string_view>

#include "engine/camera/camera.h"
#include "engine/content/component_registry.h"
#include "engine/content/content_error.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "game/guidance/tower_mark.h"

namespace game {

void TargetPointers::describe(engine::ClassBuilder<TargetPointers>& d) {
    d.field("targetTag", &TargetPointers::targetTag)
        .field("pointerTemplate", &TargetPointers::pointerTemplate)
        .field("capacity", &TargetPointers::capacity)
        .field("camera", &TargetPointers::camera)
        .field("colour", &TargetPointers::colour)
        .field("arrowColour", &TargetPointers::arrowColour)
        .field("rise", &TargetPointers::rise)
        .field("margin", &TargetPointers::margin)
        .field("topMargin", &TargetPointers::topMargin)
        .field("avoid", &TargetPointers::avoid)
        .field("coveredBy", &TargetPointers::coveredBy);
}

namespace {

// Anticlockwise from "to the right", as canvas angles run.
constexpr std::array<std::string_view, 8> kArrows{"→", "↗", "↑", "↖", "←", "↙", "↓", "↘"};

constexpr float kGatherSeconds = 0.5f;  // targets appear (a hunt's prey at START) and go
constexpr float kBobReach = 10;         // canvas units the pointer nods toward its target
constexpr float kBobPerSecond = 5.5f;

std::int32_t arrowFor(engine::Vec2 direction) {
    const float turns = std::atan2(direction.y, direction.x) / (2 * 3.14159265f);
    return static_cast<std::int32_t>(std::lround(turns * 8.0f + 8.0f)) % 8;
}

engine::SceneObject* markUnder(engine::SceneObject& object) {
    for (engine::SceneObject* child : object.children()) {
        if (child->getComponent<TowerMark>()) return child;
        if (engine::SceneObject* found = markUnder(*child)) return found;
    }
    return nullptr;
}

}  // namespace

void TargetPointers::onSceneStart() {
    placePointers();
    gatherAvoidBoxes();
    sinceGather_ = 1e9f;
}

void TargetPointers::placePointers() {
    pointers_.clear();
    pointers_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    placedThisFrame_.reserve(static_cast<std::size_t>(std::max(capacity, 0)));
    for (std::int32_t i = 0; i < capacity; ++i) {
        engine::SceneObject* placed = nullptr;
        try {
            placed = &world().place(pointerTemplate, engine::Vec3(0), engine::kIdentityRotation, &object());
        } catch (const engine::ContentError& error) {
            world().log().write("TargetPointers: " + std::string(error.what()));
            return;
        }
        if (auto* disc = placed->getComponent<engine::UiImage>()) disc->colour = colour;
        for (engine::SceneObject* child : placed->children())
            if (auto* arrow = child->getComponent<engine::UiText>()) arrow->colour = arrowColour;
        placed->setShown(false);
        pointers_.push_back({placed->ref(), {}, {}, -1});
    }
}

// The HUD's boxes grown by a pointer's half size, so no part of a pointer covers them.
void TargetPointers::gatherAvoidBoxes() {
    avoidBoxes_.clear();
    engine::Vec2 half{60, 60};
    if (!pointers_.empty())
        if (const auto* rect = pointers_.front().object->getComponent<engine::UiRect>()) half = rect->size * 0.5f;
    spacing_ = std::max(half.x, half.y) * 2;
    for (const engine::ObjectRef& part : avoid)
        if (const engine::SceneObject* o = part.get()) {
            engine::UiBox box = engine::canvasBox(*o);
            avoidBoxes_.push_back({box.min - half, box.max + half});
        }
}

void TargetPointers::gatherTargets() {
    std::size_t next = 0;
    for (engine::SceneObject* o : world().objects()) {
        if (next == pointers_.size()) break;
        if (!o->isShown() || o->isDestroyed() || o->tag() != targetTag) continue;
        engine::SceneObject* mark = markUnder(*o);
        pointers_[next].target = o->ref();
        pointers_[next].aim = mark ? mark->ref() : engine::ObjectRef();
        ++next;
    }
    for (; next < pointers_.size(); ++next) pointers_[next].target = {};
}

bool TargetPointers::covered() const {
    for (const engine::ObjectRef& card : coveredBy)
        if (const engine::SceneObject* o = card.get(); o && o->isShown()) return true;
    return false;
}

engine::Vec3 TargetPointers::aimOf(const Pointer& pointer) const {
    if (const engine::SceneObject* mark = pointer.aim.get()) return mark->transform().position();
    return pointer.target->transform().position() + engine::Vec3(0, rise, 0);
}

void TargetPointers::onAfterFrame() {
    const float dt = world().time().frameSeconds;
    age_ += dt;
    sinceGather_ += dt;
    if (sinceGather_ >= kGatherSeconds) {
        gatherTargets();
        sinceGather_ = 0;
    }
    const engine::SceneObject* eye = camera.get();
    const engine::Camera* lens = eye ? eye->getComponent<engine::Camera>() : nullptr;
    const bool hideAll = !lens || covered();
    const engine::UiBox safe{{margin, margin}, engine::kCanvasReferenceSize - engine::Vec2(margin, topMargin)};
    placedThisFrame_.clear();
    for (Pointer& pointer : pointers_) {
        engine::SceneObject* target = pointer.target.get();
        if (hideAll || !target || !target->isShown() || target->isDestroyed()) {
            pointer.object->setShown(false);
            continue;
        }
        const engine::Quat facing = eye->transform().rotation();
        const engine::Vec3 seen = glm::conjugate(facing) * (aimOf(pointer) - eye->transform().position());
        const PointerLens pointerLens{std::tan(lens->fieldOfView * 0.5f * 3.14159265f / 180.0f), lens->viewAspect};
        show(pointer, placePointer(seen, pointerLens, safe, avoidBoxes_), safe);
    }
}

const engine::Vec2* TargetPointers::crowding(engine::Vec2 at) const {
    for (const engine::Vec2& other : placedThisFrame_)
        if (glm::distance(at, other) < spacing_ - 0.5f) return &other;
    return nullptr;
}

// Along the edge one way only, past each pointer in turn, so it ends.
engine::Vec2 TargetPointers::slidePast(engine::Vec2 at, int axis, float way) const {
    for (std::size_t pass = 0; pass <= placedThisFrame_.size(); ++pass) {
        const engine::Vec2* other = crowding(at);
        if (!other) break;
        at[axis] = (*other)[axis] + way * spacing_;
    }
    return at;
}

// Two targets the same way would stack their pointers: a later one moves
// along the edge it sits on, away from the one it meets or, where the edge
// ends first, the other way.
engine::Vec2 TargetPointers::apartFromOthers(engine::Vec2 at, const engine::UiBox& safe) const {
    const engine::Vec2* other = crowding(at);
    if (!other) return at;
    const int axis = (at.x <= safe.min.x + 0.5f || at.x >= safe.max.x - 0.5f) ? 1 : 0;
    const float way = at[axis] >= (*other)[axis] ? 1.0f : -1.0f;
    const engine::Vec2 onward = slidePast(at, axis, way);
    if (onward[axis] >= safe.min[axis] && onward[axis] <= safe.max[axis]) return onward;
    return glm::clamp(slidePast(at, axis, -way), safe.min, safe.max);
}

void TargetPointers::show(Pointer& pointer, PointerPlacement placement, const engine::UiBox& safe) {
    engine::SceneObject& o = *pointer.object;
    o.setShown(placement.shown);
    if (!placement.shown) return;
    placement.position = apartFromOthers(placement.position, safe);
    placedThisFrame_.push_back(placement.position);
    if (auto* rect = o.getComponent<engine::UiRect>())
        rect->position = placement.position + placement.direction * (kBobReach * std::sin(age_ * kBobPerSecond));
    const std::int32_t arrow = arrowFor(placement.direction);
    if (arrow == pointer.arrow) return;
    pointer.arrow = arrow;
    for (engine::SceneObject* child : o.children())
        if (auto* text = child->getComponent<engine::UiText>()) text->text = kArrows[static_cast<std::size_t>(arrow)];
}

std::vector<engine::Vec2> TargetPointers::shownPositions() const {
    std::vector<engine::Vec2> at;
    for (const Pointer& pointer : pointers_)
        if (const engine::SceneObject* o = pointer.object.get(); o && o->isShown())
            if (const auto* rect = o->getComponent<engine::UiRect>()) at.push_back(rect->position);
    return at;
}

std::size_t TargetPointers::shownCount() const {
    std::size_t shown = 0;
    for (const Pointer& pointer : pointers_)
        if (const engine::SceneObject* o = pointer.object.get(); o && o->isShown()) ++shown;
    return shown;
}

}  // namespace game
