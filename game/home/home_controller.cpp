#include "game/home/home_controller.h"

#include <string>

#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/scene_names.h"
#include "game/services/analytics_events.h"
#include "game/shop/coin_reward.h"

namespace game {

void HomeController::describe(engine::ClassBuilder<HomeController>& d) {
    d.operation("OpenSettings", &HomeController::OpenSettings)
        .operation("CloseSettings", &HomeController::CloseSettings)
        .operation("OpenPrivacy", &HomeController::OpenPrivacy)
        .operation("ClosePrivacy", &HomeController::ClosePrivacy)
        .operation("OpenMenu", &HomeController::OpenMenu)
        .operation("CloseMenu", &HomeController::CloseMenu)
        .operation("onClickAds", &HomeController::onClickAds)
        .operation("OnClickStage", &HomeController::OnClickStage)
        .operation("OnClickSkins", &HomeController::OnClickSkins)
        .operation("OnClickHaunting", &HomeController::OnClickHaunting);
}

namespace {

constexpr float kFadeSeconds = 0.75f;

}  // namespace

// findPanel has to fill the references before show reads them. The three overlays start hidden and
// the home panel shown, however the scene placed them.
void HomeController::onSceneStart() {
    findPanel("Settings", Settings, SettingsAnim);
    findPanel("HomePanel", HomePanel, HomePanelAnim);
    findPanel("PrivacyPolicy", PrivacyPolicy, PrivacyPolicyAnim);
    findPanel("Menu", Menu, MenuAnim);
    show(Settings, "Settings", false);
    show(PrivacyPolicy, "PrivacyPolicy", false);
    show(Menu, "Menu", false);
    show(HomePanel, "HomePanel", true);
}

void HomeController::OpenSettings() {
    openSound();
    show(Settings, "Settings", true);
    // CloseSettings leaves this flag true, so it is cleared at each opening; otherwise the
    // reopened panel's animator would still be told to close.
    setFlag(SettingsAnim, "Settings", "isClose", false);
    setFlag(HomePanelAnim, "HomePanel", "isHomeOut", true);
}

void HomeController::CloseSettings() {
    closeSound();
    setFlag(SettingsAnim, "Settings", "isClose", true);
    setFlag(HomePanelAnim, "HomePanel", "isHomeOut", false);
}

// The privacy policy opens over the settings panel and leaves the home
// panel where it is.
void HomeController::OpenPrivacy() {
    openSound();
    show(PrivacyPolicy, "PrivacyPolicy", true);
    setFlag(PrivacyPolicyAnim, "PrivacyPolicy", "isClose", false);
    // The settings animator gets a flag of its own here, so isClose stays as OpenSettings left it.
    // ClosePrivacy takes the flag back.
    setFlag(SettingsAnim, "Settings", "isFadePP", true);
}

void HomeController::ClosePrivacy() {
    closeSound();
    setFlag(PrivacyPolicyAnim, "PrivacyPolicy", "isClose", true);
    setFlag(SettingsAnim, "Settings", "isFadePP", false);
}

// "isMenu" opens the menu when false and closes it when true.
void HomeController::OpenMenu() {
    openSound();
    show(Menu, "Menu", true);
    setFlag(MenuAnim, "Menu", "isMenu", false);
    setFlag(HomePanelAnim, "HomePanel", "isHomeOut", true);
}

void HomeController::CloseMenu() {
    closeSound();
    setFlag(MenuAnim, "Menu", "isMenu", true);
    setFlag(HomePanelAnim, "HomePanel", "isHomeOut", false);
}

// The coin offer brings the home panel back itself when it closes.
void HomeController::onClickAds() {
    openSound();
    setFlag(HomePanelAnim, "HomePanel", "isHomeOut", true);
    engine::SceneObject* holder = world().find("CoinReward");
    // A missing object and an object without the component both end as null here and share one log
    // line.
    CoinReward* reward = holder ? holder->getComponent<CoinReward>() : nullptr;
    if (reward) reward->Open();
    else world().log().write("HomeController: no coin reward \"CoinReward\" to open");
}

void HomeController::OnClickStage() {
    events::log(world(), events::Missions);
    openSound();
    world().fadeToScene(std::string(scenes::Missions), kFadeSeconds);
}

void HomeController::OnClickSkins() {
    events::log(world(), events::Skins);
    openSound();
    world().fadeToScene(std::string(scenes::Skins), kFadeSeconds);
}

// The stage-start sound plays and the main music pauses during the fade;
// the hunting scene starts the stage music itself.
void HomeController::OnClickHaunting() {
    events::log(world(), events::Haunting);
    if (BGMManager* sound = findBGMManager(world())) {
        sound->PlayMission();
        sound->Pause();
    } else {
        world().log().write("HomeController: no sound manager \"BGMManager\" for the stage-start sound");
    }
    world().fadeToScene(std::string(scenes::HauntingMode2), kFadeSeconds);
}

// Fills both references or, when no object has the name, logs and leaves both as they were. A
// panel without an animator still gets its object reference, so it can be shown and hidden while
// each setFlag on it logs instead.
void HomeController::findPanel(const char* name, engine::ObjectRef& panel,
                               engine::ComponentRef<engine::Animator>& animator) {
    engine::SceneObject* object = world().find(name);
    if (!object) {
        world().log().write(std::string("HomeController: no panel \"") + name + "\"");
        return;
    }
    panel = object->ref();
    animator = engine::ComponentRef<engine::Animator>(object->getComponent<engine::Animator>());
    if (!animator) world().log().write(std::string("HomeController: panel \"") + name + "\" has no animator");
}

// The panel name serves the log line only, since an empty reference cannot name its panel.
void HomeController::setFlag(const engine::ComponentRef<engine::Animator>& animator, const char* panel,
                             const char* parameter, bool value) {
    if (engine::Animator* a = animator.get()) a->SetBool(parameter, value);
    else world().log().write(std::string("HomeController: no animator of \"") + panel + "\" for " + parameter);
}

// With an empty reference the log tells what was asked for: name "Menu" and shown false give: no
// panel "Menu" to hide.
void HomeController::show(const engine::ObjectRef& panel, const char* name, bool shown) {
    if (engine::SceneObject* object = panel.get()) object->setShown(shown);
    else world().log().write(std::string("HomeController: no panel \"") + name + "\" to " + (shown ? "show" : "hide"));
}

void HomeController::openSound() {
    if (BGMManager* sound = findBGMManager(world())) sound->OpenSomething();
    else world().log().write("HomeController: no sound manager \"BGMManager\" for the open sound");
}

void HomeController::closeSound() {
    if (BGMManager* sound = findBGMManager(world())) sound->CloseSomething();
    else world().log().write("HomeController: no sound manager \"BGMManager\" for the close sound");
}

}  // namespace game
