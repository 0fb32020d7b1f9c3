// The shipped scenes' buttons as a finger meets them on the smallest phone
// the browser build supports (320 x 568 CSS px, the canvas fitted into it):
// every button that does something takes touches over at least 48 px on its
// short side (as much of it as its paged view shows), the buttons of hidden
// panels too, and on each screen a player reaches no two shown buttons'
// touch areas overlap, so a tap never presses a neighbour. The engine's own
// layout computes every box.
#include <algorithm>
#include <filesystem>
#include <optional>
#include <sstream>

#include <gtest/gtest.h>

#include "app/sim/commands.h"
#include "app/sim/runner.h"
#include "app/sim/session.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "engine/ui/paged_scroll.h"
#include "engine/ui/ui.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "tests/support/game_world_fixture.h"
#include "tests/support/temp_dir.h"

namespace {

using engine::SceneObject;
using engine::UiBox;
using engine::UiButton;
using engine::Vec2;

constexpr Vec2 kSmallestScreen{320, 568};
constexpr float kFingerPixels = 48;

float pixelsOnSmallestScreen(float canvasUnits) { return canvasUnits * engine::fitCanvas(kSmallestScreen).scale; }

std::string pathOf(const SceneObject& object) {
    std::string path = object.name();
    for (const SceneObject* above = object.parent(); above; above = above->parent()) path = above->name() + "/" + path;
    return path;
}

std::string describe(const UiBox& box) {
    std::ostringstream text;
    text << box.size().x << " x " << box.size().y << " at (" << box.min.x << ", " << box.min.y << ")";
    return text.str();
}

// A button without operations is a panel's backing: it only keeps taps off
// what lies under the panel.
const UiButton* actingButton(const SceneObject& object) {
    const auto* button = object.getComponent<UiButton>();
    return button && !button->onClick.empty() ? button : nullptr;
}

std::vector<std::string> shippedScenes() {
    std::vector<std::string> scenes;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(PAWDO_CONTENT_DIR) / "scenes"))
        if (entry.path().extension() == ".json") scenes.push_back(entry.path().stem().string());
    std::sort(scenes.begin(), scenes.end());
    return scenes;
}

// What of a button's touch area shows: paged views show their pages only
// inside their own box.
std::optional<UiBox> touchableBox(const SceneObject& object, const UiButton& button) {
    UiBox box = button.touchBox();
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        if (!above->getComponent<engine::UiPagedScroll>()) continue;
        const UiBox view = engine::canvasBox(*above);
        box = {glm::max(box.min, view.min), glm::min(box.max, view.max)};
    }
    if (box.size().x <= 0 || box.size().y <= 0) return std::nullopt;
    return box;
}

// Turns every paged view above the object to the page it sits on, so its
// touch area is measured where the view shows it.
void turnToItsPages(const SceneObject& object) {
    for (const SceneObject* o = &object; o->parent(); o = o->parent()) {
        auto* scroll = o->parent()->getComponent<engine::UiPagedScroll>();
        if (!scroll) continue;
        const auto& pages = o->parent()->children();
        const auto page = std::find(pages.begin(), pages.end(), o) - pages.begin();
        scroll->goToPage(static_cast<std::int32_t>(page), engine::UiPagedScroll::Motion::Instant);
    }
}

TEST(ButtonTouchSizes, EveryButtonOfEverySceneTakesAFingerOnTheSmallestPhone) {
    const std::vector<std::string> scenes = shippedScenes();
    ASSERT_FALSE(scenes.empty());
    for (const std::string& scene : scenes) {
        testing_support::GameWorldFixture app;
        engine::World& world = app.start(scene);
        app.steps(1);
        for (const SceneObject* object : world.objects()) {
            const UiButton* button = actingButton(*object);
            if (!button || object->isDestroyed()) continue;
            turnToItsPages(*object);
            const std::optional<UiBox> touch = touchableBox(*object, *button);
            const float shortSide = touch ? std::min(touch->size().x, touch->size().y) : 0;
            EXPECT_GE(pixelsOnSmallestScreen(shortSide), kFingerPixels)
                << scene << ": " << pathOf(*object) << " takes touches on "
                << (touch ? describe(*touch) + " canvas units" : "nothing of its page");
        }
    }
}

// --- Screens a player reaches ---

bool fadedOut(const SceneObject& object) {
    for (const SceneObject* o = &object; o; o = o->parent()) {
        const auto* animator = o->getComponent<engine::Animator>();
        if (animator && animator->isEnabled() && animator->pose().alpha <= 0.002f) return true;
    }
    return false;
}

// The panel a button belongs to: the nearest object above it whose backing
// button takes the taps on it, else its canvas. A panel lies over what is
// under it, so only buttons of one panel compete for a tap.
const SceneObject* panelOf(const SceneObject& object) {
    for (const SceneObject* above = object.parent(); above; above = above->parent()) {
        const auto* backing = above->getComponent<UiButton>();
        if ((backing && backing->onClick.empty()) || above->getComponent<engine::UiCanvas>()) return above;
    }
    return nullptr;
}

struct Touchable {
    const SceneObject* object;
    const SceneObject* panel;
    UiBox box;
};

std::vector<Touchable> touchableButtons(engine::World& world) {
    std::vector<Touchable> buttons;
    for (SceneObject* object : engine::uiDrawOrder(world)) {
        const UiButton* button = actingButton(*object);
        if (!button || !button->isEnabled() || fadedOut(*object)) continue;
        if (const auto box = touchableBox(*object, *button)) buttons.push_back({object, panelOf(*object), *box});
    }
    return buttons;
}

bool overlap(const UiBox& a, const UiBox& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

struct Screen {
    const char* what;
    const char* script;  // pawdo-sim lines that bring the screen up
};

const Screen kScreens[] = {
    {"home", "start Home\nseconds 1\nexpect-shown PlayButton\n"},
    {"settings", "start Home\npress SettingsButton\nseconds 1\nexpect-shown Settings\n"},
    {"privacy policy", "start Home\npress SettingsButton\nseconds 1\npress PrivacyButton\nseconds 1\n"
                       "expect-shown PrivacyPolicy\n"},
    {"menu: how to play", "start Home\npress MenuButton\nseconds 1\npress HowToTab\nseconds 1\n"
                          "expect-shown TutorialNextButton\n"},
    {"menu: practice", "start Home\npress MenuButton\nseconds 1\npress PracticeTab\nseconds 1\n"
                       "expect-shown PracticeButton\n"},
    {"menu: ball", "start Home\npress MenuButton\nseconds 1\npress BallTab\nseconds 1\nexpect-shown BallButton\n"},
    {"menu: credits", "start Home\npress MenuButton\nseconds 1\npress CreditsTab\nseconds 1\n"
                      "expect-shown CloseMenuButton\n"},
    {"coin offer", "start Home\nseconds 5\npress FreeCoinsButton\nseconds 1\nexpect-shown NoThanksButton\n"},
    {"daily reward", "set Daily 2024/3/1\nset DRCount 1\ndate 2024-03-02 10:00\nstart Home\nseconds 1\n"
                     "expect-shown NotNowButton\n"},
    {"missions", "start Missions\nseconds 1\nexpect-shown S1\n"},
    {"missions page 2", "start Missions\npage Simple 1\nseconds 1\nexpect-page Simple 1\n"},
    {"missions page 3", "start Missions\npage Simple 2\nseconds 1\nexpect-page Simple 2\n"},
    {"wolves", "start Skins\nseconds 1\nexpect-shown Set\n"},
    {"wolf to buy", "start Skins\nseconds 1\npage Simple 4\npress Set\nseconds 1\nexpect-shown BuyPanel\n"},
    {"wolf level up", "set Coins 100\nstart Skins\nseconds 1\npage Simple 7\npress LevelUp\nseconds 1\n"
                      "expect-shown LUPanel\n"},
    {"wolves' coin offer", "set Coins 49\nstart Skins\nseconds 1\npage Simple 4\npress Set\nseconds 1\n"
                           "press BuyPanelYesButton\nseconds 1\n"
                           "expect-shown NoThanksButton\n"},
    {"stage", "start\nstart SampleScene\nseconds 1\nexpect-shown HomeButton\n"},
    {"stage cleared", "start\nstart SampleScene\nautopilot\nseconds 2\nexpect-shown Next\n"},
    {"stage failed", "start\nset Now 2\nstart SampleScene\nstick 0 1\nsteps 110\nstick 0 0\nseconds 3\n"
                     "expect-shown Retry\n"},
    {"special offer", "start\nset Now 2\nstart SampleScene\nautopilot\nseconds 1\nexpect-shown SPCancel\n"},
    {"review question", "start\nset Now 5\nset Skin2 1\nstart SampleScene\nautopilot\nseconds 1\n"
                        "expect-shown Like\n"},
    {"new wolf", "start\nset Now 5\nstart SampleScene\nautopilot\nseconds 1\nexpect-shown GetSkin\n"},
    {"hunt start", "start\nstart HauntingMode2\nseconds 1\nexpect-shown StartButton\n"},
    {"hunt caught", "start\nstart HauntingMode2\npress StartButton\nseconds 5\nexpect-shown ClearNext\n"},
    {"hunt failed", "start\nset Life0 1\nstart HauntingMode2\npress StartButton\nstick 0 1\nsteps 4\nstick 0 0\nsteps 10\n"
                    "expect-shown FailNext\n"},
    {"practice", "start\nstart Practice\nseconds 1\nexpect-shown HomeButton\n"},
    {"practice cleared", "start\nstart Practice\nstick 0 1\nseconds 14\nexpect-shown NextButton\n"},
    {"ball", "start\nstart Ball\nseconds 1\nexpect-shown HomeButton\n"},
    {"ball course made", "start\nstart Ball\nstick 0 1\nseconds 20\nexpect-shown MadeItHomeButton\n"},
};

TEST(ButtonTouchSizes, NoTwoButtonsOfAScreenShareATouch) {
    sim::CommandTable commands;
    sim::addAllCommands(commands);
    for (const Screen& screen : kScreens) {
        testing_support::TempDir dataDir;
        sim::Session session(PAWDO_CONTENT_DIR, dataDir.path());
        testing::internal::CaptureStdout();
        const int exitCode = sim::runScript(screen.script, session, commands);
        const std::string printed = testing::internal::GetCapturedStdout();
        ASSERT_EQ(exitCode, 0) << screen.what << ":\n" << printed;
        const std::vector<Touchable> buttons = touchableButtons(session.world());
        for (std::size_t i = 0; i < buttons.size(); ++i)
            for (std::size_t j = i + 1; j < buttons.size(); ++j) {
                const Touchable& a = buttons[i];
                const Touchable& b = buttons[j];
                EXPECT_FALSE(a.panel == b.panel && overlap(a.box, b.box))
                    << screen.what << ": " << pathOf(*a.object) << " (" << describe(a.box) << ") and "
                    << pathOf(*b.object) << " (" << describe(b.box) << ") share touches";
            }
    }
}

}  // namespace
