// The base of every component: game components and the engine's own parts
// (colliders, audio sources, ...). A component belongs to one scene object
// and takes steps only while it is enabled and its object is shown.
#pragma once

#include <cstdint>

namespace engine {

class World;
class SceneObject;
class ComponentClass;
class Collider;
struct Collision;
struct MoverHit;

class Component {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;
    virtual ~Component() = default;

    SceneObject& object() const { return *object_; }
    World& world() const;
    const ComponentClass* componentClass() const { return class_; }
    bool isCreated() const { return created_; }
    bool isStarted() const { return started_; }
    std::uint64_t sequence() const { return sequence_; }
    // Its place among its object's components. Components stay on their
    // object until it is deleted, so the place is the component's own.
    std::uint32_t placeOnObject() const { return place_; }

    // A disabled component takes no steps; its object stays as it is.
    bool isEnabled() const { return enabled_; }
    void setEnabled(bool enabled) {
        if (enabled == enabled_) return;
        enabled_ = enabled;
        onEnabledChanged();
    }

    // Steps, all optional. Creation runs when the object is first shown;
    // scene start once, before the first physics step. The per-step defaults
    // note that the class has no such step, so the world stops calling it
    // there (scenery then costs nothing per step); an override must not call
    // them.
    virtual void onCreate() {}
    virtual void onSceneStart() {}
    virtual void onPhysicsStep() { noStep(StepKind::Physics); }
    virtual void onFrame() { noStep(StepKind::Frame); }
    virtual void onAfterFrame() { noStep(StepKind::AfterFrame); }
    virtual void onTriggerEntered(Collider& /*other*/) {}
    virtual void onTriggerStays(Collider& /*other*/) {}
    virtual void onTriggerLeft(Collider& /*other*/) {}
    virtual void onCollision(const Collision& /*collision*/) {}
    virtual void onMoverHit(const MoverHit& /*hit*/) {}
    virtual void onFocusChange(bool /*focused*/) { noStep(StepKind::Focus); }

    // Engine hooks for parts that keep state outside the object (a physics
    // body, a playing sound): the object became shown or hidden in the
    // hierarchy, or is about to be deleted.
    virtual void onShown() {}
    virtual void onHidden() {}
    virtual void onDestroy() {}
    // The component was switched on or off (a part the physics keeps a body for).
    virtual void onEnabledChanged() {}

    // The calls the world makes to every stepping component, as bits.
    enum class StepKind : std::uint8_t { Physics = 1, Frame = 2, AfterFrame = 4, Focus = 8 };
    bool hasNoStep(StepKind kind) const { return (noSteps_ & static_cast<std::uint8_t>(kind)) != 0; }

private:
    friend class SceneObject;
    friend class World;

    void noStep(StepKind kind) { noSteps_ |= static_cast<std::uint8_t>(kind); }

    SceneObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    std::uint64_t sequence_ = 0;  // creation order, ties broken by it
    std::uint32_t place_ = 0;     // index in the object's component list
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
    bool enabled_ = true;
    std::uint8_t noSteps_ = 0;  // StepKind bits the class leaves to the defaults
};

}  // namespace engine
