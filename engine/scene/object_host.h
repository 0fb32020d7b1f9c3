// What a scene object asks of whoever holds it (the world): finding an
// object by handle, and hearing when an object's shown state or pose
// changes or a component joins it. The scene module knows only this face,
// so it needs nothing of the world's.
#pragma once

#include "engine/scene/object_handle.h"

namespace engine {

class Component;
class DebugLog;
class SceneObject;

class ObjectHost {
public:
    // The live object with this handle, or nullptr once it is gone.
    virtual SceneObject* get(ObjectHandle handle) const = 0;
    virtual void shownChanged(SceneObject& object, bool nowShown) = 0;
    virtual void objectMoved(SceneObject& object) = 0;
    virtual void componentAttached(Component& component) = 0;
    virtual DebugLog& log() = 0;

protected:
    ~ObjectHost() = default;
};

}  // namespace engine
