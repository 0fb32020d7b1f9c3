#include "engine/scene/scene_object.h"

#include <algorithm>
#include <cassert>
#include <sstream>

#include "engine/device/debug_log.h"
#include "engine/scene/object_host.h"
#include "engine/scene/object_ref.h"

namespace engine {

World& Component::world() const { return object_->world(); }

SceneObject::SceneObject(World& world, ObjectHost& host, ObjectHandle handle, std::string name)
    : world_(&world), host_(&host), handle_(handle), name_(std::move(name)) {}

SceneObject::~SceneObject() = default;

ObjectRef SceneObject::ref() const { return ObjectRef(host_, handle_); }

ObjectRef::operator bool() const { return get() != nullptr; }

SceneObject* ObjectRef::get() const { return host_ ? host_->get(handle_) : nullptr; }

void SceneObject::setShown(bool shown) {
    shownSelf_ = shown;
    refreshShownInTree();
}

void SceneObject::refreshShownInTree() {
    const bool nowShown = shownSelf_ && (!parent_ || parent_->shownInTree_);
    if (nowShown == shownInTree_) return;
    shownInTree_ = nowShown;
    host_->shownChanged(*this, nowShown);
    const std::vector<SceneObject*> children = children_;
    for (SceneObject* child : children) child->refreshShownInTree();
}

// Marking stops at an object already marked: everything under a marked
// object is marked too, since the marks are cleared all at once.
void SceneObject::markMoved() {
    if (moved_) return;
    moved_ = true;
    host_->objectMoved(*this);
    for (SceneObject* child : children_) child->markMoved();
}

bool SceneObject::holds(const SceneObject& other) const {
    for (const SceneObject* at = &other; at; at = at->parent_)
        if (at == this) return true;
    return false;
}

void SceneObject::setParent(SceneObject* parent, bool keepWorldPose) {
    if (parent == parent_) return;
    if (parent && holds(*parent)) {
        // The object under itself would close a loop that every walk of the
        // tree (poses, showing, destroying) runs round for ever.
        assert(false && "setParent: the new parent is the object itself or lies below it");
        host_->log().write("setParent refused: \"" + parent->name() + "\" is \"" + name_ + "\" or lies below it");
        return;
    }
    const Vec3 position = transform_.position();
    const Quat rotation = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (keepWorldPose) {
        transform_.setPosition(position);
        transform_.setRotation(rotation);
    }
    markMoved();
    refreshShownInTree();
}

// Goes down one level per name, looking at direct children only and taking the first match without
// turning back. "Panel/Title" fails if the first "Panel" has no "Title", even when a second one
// does. Empty names are skipped, so an empty path gives this object itself.
SceneObject* SceneObject::findChild(std::string_view path) const {
    const SceneObject* current = this;
    std::stringstream stream{std::string(path)};
    for (std::string name; std::getline(stream, name, '/');) {
        if (name.empty()) continue;
        auto it = std::find_if(current->children_.begin(), current->children_.end(),
                               [&](const SceneObject* child) { return child->name() == name; });
        if (it == current->children_.end()) return nullptr;
        current = *it;
    }
    return const_cast<SceneObject*>(current);
}

Component& SceneObject::attach(std::unique_ptr<Component> component) {
    Component& added = *component;
    added.object_ = this;
    added.place_ = static_cast<std::uint32_t>(components_.size());
    components_.push_back(std::move(component));
    host_->componentAttached(added);
    return added;
}

}  // namespace engine
