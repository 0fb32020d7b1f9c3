/*
 * Delivers trigger, collision and mover-hit notices to the components of an object. The tell
 * functions pick the receiving object and the callback, and tellObject runs that callback on each
 * component able to hear it. In a pair, all components on one side are told before the first on
 * the other.
 */
#include "engine/physics/internal/notice_delivery.h"

#include "engine/physics/collider.h"
#include "engine/scene/scene_object.h"

namespace engine {

namespace {

// Asked again before each call, so once a component told has left the object hidden or destroyed,
// the ones after it hear nothing more.
bool hears(const Component& component) {
    const SceneObject& object = component.object();
    return component.isStarted() && component.isEnabled() && object.isShown() && !object.isDestroyed();
}

// By index: a component told may add components to its object.
template <class Call>
void tellObject(SceneObject& object, Call call) {
    for (std::size_t i = 0; i < object.components().size(); ++i) {
        Component& component = *object.components()[i];
        if (hears(component)) call(component);
    }
}

void tellTrigger(TriggerNotice notice, Collider& receiver, Collider& other) {
    tellObject(receiver.object(), [&](Component& c) {
        switch (notice) {
            case TriggerNotice::Entered: c.onTriggerEntered(other); break;
            case TriggerNotice::Stays: c.onTriggerStays(other); break;
            case TriggerNotice::Left: c.onTriggerLeft(other); break;
        }
    });
}

}  // namespace

void tellPair(TriggerNotice notice, const ColliderPair& pair) {
    tellTrigger(notice, *pair.a, *pair.b);
    tellTrigger(notice, *pair.b, *pair.a);
}

void tellCollision(const ContactBegan& contact) {
    tellObject(contact.a->object(), [&](Component& c) { c.onCollision(contact.toA); });
    tellObject(contact.b->object(), [&](Component& c) { c.onCollision(contact.toB); });
}

void tellMoverHit(SceneObject& object, const MoverHit& hit) {
    tellObject(object, [&](Component& c) { c.onMoverHit(hit); });
}

}  // namespace engine
