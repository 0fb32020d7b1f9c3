#include "game/objects/player_push_object.h"

#include "engine/camera/impulse_source.h"
#include "engine/content/component_registry.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/save/save.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/objects/object_debug_lines.h"
#include "game/objects/object_sounds.h"

namespace game {

void PlayerPushObject::describe(engine::ClassBuilder<PlayerPushObject>& d) {
    d.field("forceMagnitude", &PlayerPushObject::forceMagnitude)
        .field("power", &PlayerPushObject::power)
        .field("skin", &PlayerPushObject::skin);
}

void PlayerPushObject::onSceneStart() {
    engine::SaveStore& store = world().store();
    skin = store.readInt(keys::Skin);
    power = static_cast<float>(store.readInt(keys::wolfKey(keys::Power, skin)));
}

// Told for every touch: pushing against an object keeps pushing it and
// keeps playing the sound.
void PlayerPushObject::onMoverHit(const engine::MoverHit& hit) {
    if (hit.object->hasTag("Karu")) hitLightObject();
    if (engine::RigidBody* body = hit.collider->attachedRigidBody()) push(*hit.object, *body);
}

void PlayerPushObject::hitLightObject() {
    world().log().write(object_lines::Push);
    playHitWallSound(world(), "PlayerPushObject");
    shakeCamera();
}

void PlayerPushObject::shakeCamera() {
    engine::SceneObject* shake = world().find("Shake");
    engine::ImpulseSource* source = shake ? shake->getComponent<engine::ImpulseSource>() : nullptr;
    if (source) {
        source->GenerateImpulse();
        return;
    }
    // Once per attempt: the wolf may touch light objects every step.
    if (reportedNoShake_) return;
    reportedNoShake_ = true;
    world().log().write("PlayerPushObject: no camera impulse source on a scene object \"Shake\"");
}

// Along the ground only, so a push never lifts or presses the object.
void PlayerPushObject::push(engine::SceneObject& touched, engine::RigidBody& body) {
    const engine::Vec3 wolf = object().transform().position();
    engine::Vec3 direction = touched.transform().position() - wolf;
    direction.y = 0;
    const float length = glm::length(direction);
    direction = length > 0 ? direction / length : engine::Vec3(0.0f);
    body.addImpulseAtPoint(direction * forceMagnitude * (power / 100), wolf);
}

}  // namespace game
