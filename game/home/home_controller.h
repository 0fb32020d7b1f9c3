// The home screen's panels and its ways to the other screens. The settings,
// privacy-policy and menu panels open and close through their animators'
// parameters; only the code shows them, and closing leaves them shown for
// the closing animation to take out of view.
#pragma once

#include "engine/animation/animator.h"
#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"

namespace game {

class HomeController : public engine::Component {
public:
    static void describe(engine::ClassBuilder<HomeController>& d);

    // Found by name when the scene starts.
    engine::ObjectRef Settings;
    engine::ComponentRef<engine::Animator> SettingsAnim;
    engine::ObjectRef HomePanel;
    engine::ComponentRef<engine::Animator> HomePanelAnim;
    engine::ObjectRef PrivacyPolicy;
    engine::ComponentRef<engine::Animator> PrivacyPolicyAnim;
    engine::ObjectRef Menu;
    engine::ComponentRef<engine::Animator> MenuAnim;

    void onSceneStart() override;

    void OpenSettings();
    void CloseSettings();
    void OpenPrivacy();
    void ClosePrivacy();
    void OpenMenu();
    void CloseMenu();
    void onClickAds();
    void OnClickStage();
    void OnClickSkins();
    void OnClickHaunting();

private:
    void findPanel(const char* name, engine::ObjectRef& panel, engine::ComponentRef<engine::Animator>& animator);
    void setFlag(const engine::ComponentRef<engine::Animator>& animator, const char* panel, const char* parameter,
                 bool value);
    void show(const engine::ObjectRef& panel, const char* name, bool shown);
    void openSound();
    void closeSound();
};

}  // namespace game
