// The wolf screen's holder of the home screen's panels and their
// animators, as placed in the scene. No step or operation uses them.
#pragma once

#include "engine/animation/animator.h"
#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class SkinController : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SkinController>& d);

    engine::ObjectRef Settings;
    engine::ComponentRef<engine::Animator> SettingsAnim;
    engine::ObjectRef HomePanel;
    engine::ComponentRef<engine::Animator> HomePanelAnim;
    engine::ObjectRef PrivacyPolicy;
    engine::ComponentRef<engine::Animator> PrivacyPolicyAnim;
    engine::ObjectRef Menu;
    engine::ComponentRef<engine::Animator> MenuAnim;
};

}  // namespace game
