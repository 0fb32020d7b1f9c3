// Hands physics notices to the components of an object. Only components
// that take steps hear them (started, enabled, object shown and not being
// destroyed); a component may hide or destroy things while it is told.
#pragma once

#define PAWDO_INTERNAL_OF physics
#include "engine/internal_only.h"

#include "engine/physics/internal/contact_tracker.h"
#include "engine/physics/physics.h"

namespace engine {

class SceneObject;

enum class TriggerNotice { Entered, Stays, Left };

// To both sides of the pair, each with the other collider.
void tellPair(TriggerNotice notice, const ColliderPair& pair);
void tellCollision(const ContactBegan& contact);
void tellMoverHit(SceneObject& object, const MoverHit& hit);

}  // namespace engine
