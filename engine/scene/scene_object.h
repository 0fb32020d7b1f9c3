// A scene object: name, tag, shown flag, transform, place in the tree and
// its components. Objects are owned by the world; hold an ObjectRef, not a
// pointer, across frames.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object_handle.h"
#include "engine/scene/transform.h"

namespace engine {

class ObjectHost;
class ObjectRef;

class SceneObject {
public:
    // `host` is the world seen as what objects report to.
    SceneObject(World& world, ObjectHost& host, ObjectHandle handle, std::string name);
    SceneObject(const SceneObject&) = delete;
    SceneObject& operator=(const SceneObject&) = delete;
    ~SceneObject();

    World& world() const { return *world_; }
    ObjectHandle handle() const { return handle_; }
    ObjectRef ref() const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool hasTag(std::string_view tag) const { return tag_ == tag; }

    // Shown on its own, and shown with every parent (only then it steps and is found).
    bool shownSelf() const { return shownSelf_; }
    bool isShown() const { return shownInTree_; }
    void setShown(bool shown);

    bool isDestroyed() const { return destroyPending_; }
    bool isKeptAlive() const { return keptAlive_; }

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    SceneObject* parent() const { return parent_; }
    const std::vector<SceneObject*>& children() const { return children_; }
    // A parent that is this object or lies below it is a programming error:
    // it asserts, and a build without asserts refuses it with a log line.
    void setParent(SceneObject* parent, bool keepWorldPose = true);
    // True when `other` is this object or lies anywhere below it.
    bool holds(const SceneObject& other) const;
    // A descendant by name or by a path of names ("Panel/Title"); hidden ones included.
    SceneObject* findChild(std::string_view path) const;

    template <class T>
    T* getComponent() const {
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) return typed;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> found;
        for (const auto& c : components_)
            if (auto* typed = dynamic_cast<T*>(c.get())) found.push_back(typed);
        return found;
    }
    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *component;
        attach(std::move(component));
        return added;
    }
    // Adds a component made elsewhere (the content loader makes them by class name).
    Component& attach(std::unique_ptr<Component> component);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    // The component at `place` in the list, or nullptr past its end.
    Component* componentAt(std::uint32_t place) const {
        return place < components_.size() ? components_[place].get() : nullptr;
    }

    // The object's pose, or one above it, changed since the physics last
    // synced it (the world keeps the list).
    bool hasMoved() const { return moved_; }

private:
    friend class World;
    friend class Placer;
    friend class Transform;

    void refreshShownInTree();
    void markMoved();

    World* world_;
    ObjectHost* host_;
    ObjectHandle handle_;
    std::string name_;
    std::string tag_ = "Untagged";
    bool shownSelf_ = true;
    bool shownInTree_ = true;
    bool live_ = false;  // false while the loader is still building the tree
    bool destroyPending_ = false;
    bool keptAlive_ = false;
    bool moved_ = false;  // set with every object under it, cleared by the world
    Transform transform_{*this};
    SceneObject* parent_ = nullptr;
    std::vector<SceneObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace engine
