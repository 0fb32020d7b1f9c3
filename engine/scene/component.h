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

    // A disabled component takes no steps; its object stays as it is.
    bool enabled = true;

    // Steps, all optional. Creation runs when the object is first shown;
    // scene start once, before the first physics step.
    virtual void onCreate() {}
    virtual void onSceneStart() {}
    virtual void onPhysicsStep() {}
    virtual void onFrame() {}
    virtual void onAfterFrame() {}
    virtual void onTriggerEntered(Collider& /*other*/) {}
    virtual void onTriggerStays(Collider& /*other*/) {}
    virtual void onTriggerLeft(Collider& /*other*/) {}
    virtual void onCollision(const Collision& /*collision*/) {}
    virtual void onMoverHit(const MoverHit& /*hit*/) {}
    virtual void onFocusChange(bool /*focused*/) {}

    // Engine hooks for parts that keep state outside the object (a physics
    // body, a playing sound): the object became shown or hidden in the
    // hierarchy, or is about to be deleted.
    virtual void onShown() {}
    virtual void onHidden() {}
    virtual void onDestroy() {}

private:
    friend class SceneObject;
    friend class World;

    SceneObject* object_ = nullptr;
    const ComponentClass* class_ = nullptr;
    std::uint64_t sequence_ = 0;  // creation order, ties broken by it
    bool created_ = false;
    bool started_ = false;
    bool startQueued_ = false;
};

}  // namespace engine
