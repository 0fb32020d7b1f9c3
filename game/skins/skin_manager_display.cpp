// SkinManager: following the paged scroll view from wolf to wolf, the
// change animation's reset, and the pieces of the display the buttons share
// (selection marks, stats, level, decorations).
#include <string>

#include "engine/save/save.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/skins/selected_wolf.h"
#include "game/skins/selection_mark.h"
#include "game/skins/skin_manager.h"
#include "game/skins/wolf_groups.h"

namespace game {

namespace {

// The colour pairs the display switches between: one for the selection marks, one for the
// background image.
constexpr engine::Colour kSelectedGreen{0.39f, 0.88f, 0.53f, 1};
constexpr engine::Colour kUnselectedGrey{0.9f, 0.9f, 0.9f, 1};
constexpr engine::Colour kLargeWolfBackground{0.84f, 0.42f, 0.75f, 1};
constexpr engine::Colour kBackground{1, 1, 1, 1};

// A wolf at this level or above is at its highest.
constexpr std::int32_t kMaxLevel = 6;

// The clips during which the change bools go back to false.
constexpr std::string_view kChangeEndClips[] = {"C_Hawl", "C_Idle03", "C_Attack_Claws"};

template <class Part>
Part* partOf(const engine::ObjectRef& object) {
    return object ? object->getComponent<Part>() : nullptr;
}

// Lets a caller test a whole group before it touches any of it; showAll follows these pointers
// without a test of its own.
bool allSet(std::initializer_list<const engine::ObjectRef*> objects) {
    for (const engine::ObjectRef* object : objects)
        if (!*object) return false;
    return true;
}

}  // namespace

// Follows a page change: takes the wolf number from the scroll view, then redraws the screen piece
// by piece. The first step that fails writes its line and ends the operation, so the steps before
// it stay done and the later parts keep what the previous wolf left.
void SkinManager::PanelChange() {
    // While the set-up moves the view, paneln already equals skin and several fields are still
    // empty, so the call is dropped.
    if (settingUp_) return;
    if (!Simple) return void(missing("paged scroll view \"Simple\""));
    const std::int32_t page = Simple->currentPage();
    if (page < 0 || page >= kWolves)
        return void(missing("wolf for page " + std::to_string(page) + " (the wolves are pages 0 to 8)"));
    // Set only after the range test, and before tintBackground, which reads the field instead of
    // taking a number.
    paneln = page;
    world().log().write(std::to_string(paneln));
    if (!tintBackground()) return void(missing("image of \"ImageBG\""));
    // Read again because the buttons write the selected wolf to the save store and leave this
    // field as it was.
    skin = readSelectedWolf(world());
    if (!tintSelection(skin == paneln)) return void(missing("images of \"Set\" and \"check\""));
    if (!showOnlyDisplay(paneln)) return void(missing("entry " + std::to_string(paneln) + " of Skins, or another entry"));
    if (!showDecorationsOf(paneln)) return void(missing("decoration found at the set-up"));
    if (!WAnim) return void(missing("animator of \"Wolf\" (WAnim)"));
    WAnim->SetBool(wolfGroup(paneln).changeBool, true);
    if (!showStat(SpeedText, keys::Speed, paneln)) return void(missing("text \"SpeedText\""));
    // The text shows the saved speed; the SpeedList entry goes only to the log, but a list too
    // short for this wolf ends the operation before power, life and level.
    if (static_cast<std::size_t>(paneln) >= SpeedList.size()) return void(missing("entry " + std::to_string(paneln) + " of SpeedList"));
    world().log().write(std::to_string(SpeedList[static_cast<std::size_t>(paneln)]));
    if (!showStat(PowerText, keys::Power, paneln)) return void(missing("text \"PowerText\""));
    if (!showStat(LifeText, keys::Life, paneln)) return void(missing("text \"LifeText\""));
    if (!showLevel(paneln)) return void(missing("level text \"Level\" or the button \"LevelUp\""));
}

void SkinManager::LevelDisp() {}

// Each of the three tests looks at the clip playing now on its own, so a
// bool set by a page change stays true until the wolf plays one of them.
void SkinManager::onPhysicsStep() {
    engine::Animator* animator = WAnim.get();
    if (!animator) return;  // the set-up has said what was missing
    for (std::string_view clip : kChangeEndClips)
        if (animator->currentClipName(0) == clip) resetChangeBools();
}

void SkinManager::resetChangeBools() {
    // WAnim is used untested: onPhysicsStep, the caller, has already returned if it is empty.
    for (std::string_view name : {"isChange", "isChange2", "isChange3"}) WAnim->SetBool(name, false);
}

bool SkinManager::tintSelection(bool selected) {
    auto* set = partOf<engine::UiImage>(Set);
    auto* check = partOf<engine::UiImage>(Check);
    if (!set || !check) return false;
    set->colour = check->colour = selected ? kSelectedGreen : kUnselectedGrey;
    if (auto* mark = Set->getComponent<SelectionMark>()) mark->show(selected);
    return true;
}

bool SkinManager::tintBackground() {
    engine::SceneObject* background = world().find("ImageBG");
    auto* image = background ? background->getComponent<engine::UiImage>() : nullptr;
    if (!image) return false;
    image->colour = paneln == 7 || paneln == 8 ? kLargeWolfBackground : kBackground;
    return true;
}

// A negative number becomes a huge index in the cast and fails the size test like one past the
// end. The wanted object is shown first; an empty entry then stops the loop, so with entry 5
// empty, the entries from 6 on are not hidden.
bool SkinManager::showOnlyDisplay(std::int32_t wolf) {
    const auto shown = static_cast<std::size_t>(wolf);
    if (shown >= Skins.size() || !Skins[shown]) return false;
    Skins[shown]->setShown(true);
    for (std::size_t i = 0; i < Skins.size(); ++i) {
        if (i == shown) continue;
        if (!Skins[i]) return false;
        Skins[i]->setShown(false);
    }
    return true;
}

// Shows the parts of one wolf and hides those of the others, so wolves 0 to 3 end with none. All
// twelve references are tested first: one left empty by the set-up means no part changes at all.
bool SkinManager::showDecorationsOf(std::int32_t wolf) {
    if (!allSet({&ArmR, &Rock, &Ring1, &Ring2, &WhiteBall1, &WhiteBall2, &WhiteBall3, &WhiteBall4, &Magic8,
                 &FireBall1, &FireBall2, &Magic9}))
        return false;
    ArmR->setShown(wolf == 4);
    Rock->setShown(wolf == 5);
    showAll({&Ring1, &Ring2}, wolf == 6);
    showAll({&WhiteBall1, &WhiteBall2, &WhiteBall3, &WhiteBall4, &Magic8}, wolf == 7);
    showAll({&FireBall1, &FireBall2, &Magic9}, wolf == 8);
    return true;
}

// Reads the number from the save store each time, so the call after LUWolf's additions shows the
// raised value.
bool SkinManager::showStat(const engine::ObjectRef& text, std::string_view prefix, std::int32_t wolf) {
    auto* ui = partOf<engine::UiText>(text);
    if (!ui) return false;
    ui->text = std::to_string(world().store().readInt(keys::wolfKey(prefix, wolf)));
    return true;
}

// "Level: " and the level, or "Level: MAX" at the highest level, where the
// level-up button stops taking presses.
bool SkinManager::showLevel(std::int32_t wolf) {
    auto* text = partOf<engine::UiText>(Level);
    if (!text) return false;
    const std::int32_t level = world().store().readInt(keys::wolfKey(keys::Level, wolf));
    text->text = level >= kMaxLevel ? "Level: MAX" : "Level: " + std::to_string(level);
    engine::SceneObject* levelUp = world().find("LevelUp");
    auto* button = levelUp ? levelUp->getComponent<engine::UiButton>() : nullptr;
    if (!button) return false;
    // Level 5 still reads "Level: 5" with the button active; level 6 reads "Level: MAX" and turns
    // it off.
    button->interactable = level < kMaxLevel;
    return true;
}

void SkinManager::showAll(std::initializer_list<const engine::ObjectRef*> objects, bool shown) {
    for (const engine::ObjectRef* object : objects) (*object)->setShown(shown);
}

bool SkinManager::missing(std::string_view what) {
    world().log().write("SkinManager: no " + std::string(what) + " on the wolf screen; the operation stops here");
    return false;
}

}  // namespace game
