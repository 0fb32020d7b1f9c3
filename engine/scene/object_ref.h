// References to scene objects and their components that read as none once
// the object is destroyed, for fields that live across frames.
#pragma once

#include <cassert>

#include "engine/scene/object_handle.h"
#include "engine/scene/scene_object.h"

namespace engine {

// Holds no object pointer: it keeps the world and a handle and looks the object up anew at each
// use, so the answer can turn to null between two calls. A default-made one has no world and reads
// as none. The world pointer itself is not checked for life, so the world must outlive the
// reference.
class ObjectRef {
public:
    ObjectRef() = default;
    ObjectRef(World* world, ObjectHandle handle) : world_(world), handle_(handle) {}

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
    World* world_ = nullptr;
    ObjectHandle handle_;
};

template <class T>
class ComponentRef {
public:
    ComponentRef() = default;
    explicit ComponentRef(const T* component)
        : object_(component ? component->object().ref() : ObjectRef()) {}

    // Remembers the object, not the component: the search runs again at each call and gives the
    // first component that is a T, in the order they were attached.
    T* get() const {
        SceneObject* object = object_.get();
        return object ? object->template getComponent<T>() : nullptr;
    }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const {
        T* component = get();
        assert(component && "dereferenced a reference to a destroyed or missing component");
        return component;
    }
    const ObjectRef& objectRef() const { return object_; }

private:
    ObjectRef object_;
};

}  // namespace engine
