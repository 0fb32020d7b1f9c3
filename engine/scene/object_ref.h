// References to scene objects and their components that read as none once
// the object is destroyed, for fields that live across frames.
#pragma once

#include <cassert>
#include <cstdint>
#include <vector>

#include "engine/scene/object_handle.h"
#include "engine/scene/object_host.h"
#include "engine/scene/scene_object.h"

namespace engine {

class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(const ObjectHost* host, ObjectHandle handle) : host_(host), handle_(handle) {}

    SceneObject* get() const;
    explicit operator bool() const;
    SceneObject* operator->() const {
        SceneObject* object = get();
        assert(object && "dereferenced a reference to a destroyed or missing object");
        return object;
    }
    SceneObject& operator*() const { return *operator->(); }
    ObjectHandle handle() const { return handle_; }
    // Compares handles only, so references are comparable only within one world.
    friend bool operator==(const ObjectRef& a, const ObjectRef& b) { return a.handle_ == b.handle_; }

private:
    const ObjectHost* host_ = nullptr;
    ObjectHandle handle_;
};

// A reference to one component: its object's handle and the component's
// place on that object. The handle's generation makes it read as none once
// the object is destroyed; the place names this component even when the
// object carries several of the type. Reading it looks nothing up.
template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    explicit ComponentRef(const T* component)
        : object_(component ? component->object().ref() : ObjectRef()),
          place_(component ? component->placeOnObject() : 0) {}

    T* get() const {
        SceneObject* object = object_.get();
        return object ? static_cast<T*>(object->componentAt(place_)) : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* component = get();
        assert(component && "dereferenced a reference to a destroyed or missing component");
        return component;
    }
    const ObjectRef& objectRef() const { return object_; }

    // One reference to every component of the type on `object`, in the order attached.
    static std::vector<ComponentRef> allOn(const SceneObject& object) {
        std::vector<ComponentRef> refs;
        for (T* component : object.getComponents<T>()) refs.emplace_back(component);
        return refs;
    }

private:
    ObjectRef object_;
    std::uint32_t place_ = 0;
};

}  // namespace engine
