// SkinManager: the set-up when the wolf screen starts. The steps run in
// order; a guarded step that finds something missing stops where it is,
// writes its fixed debug line and the set-up goes on with the next step,
// so a field it had not reached stays empty.
#include <string>

#include "engine/save/save.h"
#include "engine/content/component_registry.h"
#include "engine/world/world.h"
#include "game/core/save_keys.h"
#include "game/skins/selected_wolf.h"
#include "game/skins/skin_manager.h"
#include "game/skins/wolf_groups.h"

namespace game {

void SkinManager::describe(engine::ClassBuilder<SkinManager>& d) {
    d.field("Simple", &SkinManager::Simple)
        .field("skin", &SkinManager::skin)
        .field("Skins", &SkinManager::Skins)
        .field("SpeedList", &SkinManager::SpeedList)
        .field("PowerList", &SkinManager::PowerList)
        .field("LifeList", &SkinManager::LifeList)
        .field("LevelList", &SkinManager::LevelList)
        .field("paneln", &SkinManager::paneln)
        .operation("PanelChange", &SkinManager::PanelChange)
        .operation("LevelDisp", &SkinManager::LevelDisp)
        .operation("OnSetCheck", &SkinManager::OnSetCheck)
        .operation("OpenBuyPanel", &SkinManager::OpenBuyPanel)
        .operation("NotNow", &SkinManager::NotNow)
        .operation("GetWolf", &SkinManager::GetWolf)
        .operation("OpenLUPanel", &SkinManager::OpenLUPanel)
        .operation("CheckMax", &SkinManager::CheckMax)
        .operation("NotNowLU", &SkinManager::NotNowLU)
        .operation("LUWolf", &SkinManager::LUWolf)
        .operation("onClickAds", &SkinManager::onClickAds)
        .operation("OnClickHome", &SkinManager::OnClickHome);
}

namespace {

constexpr float kLargeWolfScale = 1.3f;

// Leaves the field untouched when the name is not found, so an empty reference marks an object the
// set-up did not get.
bool findInto(engine::World& world, const char* name, engine::ObjectRef& field) {
    engine::SceneObject* object = world.find(name);
    if (!object) return false;
    field = object->ref();
    return true;
}

// Fills the fields in list order and stops at the first name not found: with "PowerText" missing,
// SpeedText is set while LifeText and Level stay empty.
bool findAllInto(engine::World& world, std::initializer_list<std::pair<const char*, engine::ObjectRef*>> fields) {
    for (const auto& [name, field] : fields)
        if (!findInto(world, name, *field)) return false;
    return true;
}

}  // namespace

// Reads the selected wolf once and builds the screen around it. Order matters: the stat texts and
// selection images must be found before showSelectedStats and tintSelection use them, and a
// missing displayed wolf skips the last two steps.
void SkinManager::onSceneStart() {
    skin = readSelectedWolf(world());
    world().log().write(std::to_string(skin));
    // Set by hand because PanelChange ignores the scroll made below; without it the buttons would
    // act on wolf 0 until the first page change.
    paneln = skin;
    guarded(findAndHidePanel("BuyPanel", BuyPanel), "Rf");
    guarded(findAndHidePanel("LUPanel", LUPanel), "Rf");
    guarded(findStatTexts(), "R");
    guarded(findSelectionImages(), "F");
    guarded(showSelectedDisplay(), "RFe");
    guarded(tintSelection(true), "RF");
    guarded(findMainPanel(), "Ree");
    guarded(findArmour(), "RFer");
    guarded(findRock(), "RFer");
    guarded(findRings(), "RFer");
    guarded(findWhiteBalls(), "RFer");
    guarded(findFireBalls(), "RFer");
    if (!findDisplayedWolf()) return;
    guarded(showSelectedWolfC(), "RF");
    guarded(showSelectedStats(), "RRFE");
}

void SkinManager::guarded(bool done, const char* failureLine) {
    if (!done) world().log().write(failureLine);
}

bool SkinManager::findAndHidePanel(const char* name, engine::ObjectRef& panel) {
    if (!findInto(world(), name, panel)) return false;
    panel->setShown(false);
    return true;
}

bool SkinManager::findStatTexts() {
    return findAllInto(world(), {{"SpeedText", &SpeedText}, {"PowerText", &PowerText}, {"LifeText", &LifeText},
                                 {"Level", &Level}});
}

bool SkinManager::findSelectionImages() { return findAllInto(world(), {{"Set", &Set}, {"check", &Check}}); }

// The view opens on the selected wolf's page at once.
bool SkinManager::showSelectedDisplay() {
    // All nine entries are tested and hidden before the scroll, so a missing one ends the step
    // with the view unmoved. It also means the indexing by skin below needs no test.
    for (std::int32_t i = 0; i < kWolves; ++i) {
        if (static_cast<std::size_t>(i) >= Skins.size() || !Skins[static_cast<std::size_t>(i)]) return false;
        Skins[static_cast<std::size_t>(i)]->setShown(false);
    }
    if (!Simple) return false;
    // The flag covers just this call, so a PanelChange raised during it returns at once and later
    // ones run in full.
    settingUp_ = true;
    Simple->goToPage(skin, engine::UiPagedScroll::Motion::Instant);
    settingUp_ = false;
    Skins[static_cast<std::size_t>(skin)]->setShown(true);
    return true;
}

bool SkinManager::findMainPanel() { return findInto(world(), "SkinsPanel", SkinPanel); }

bool SkinManager::findArmour() {
    if (!findInto(world(), "ArmR", ArmR)) return false;
    ArmR->setShown(skin == 4);
    return true;
}

bool SkinManager::findRock() {
    if (!findInto(world(), "Rock", Rock)) return false;
    Rock->setShown(skin == 5);
    return true;
}

bool SkinManager::findRings() {
    if (!findAllInto(world(), {{"ring1", &Ring1}, {"ring2", &Ring2}})) return false;
    showAll({&Ring1, &Ring2}, skin == 6);
    return true;
}

// The large wolves stand taller on the display; the scale stays as set
// while the player scrolls.
bool SkinManager::findWhiteBalls() {
    if (!findAllInto(world(), {{"WhiteBall1", &WhiteBall1}, {"WhiteBall2", &WhiteBall2}, {"WhiteBall3", &WhiteBall3},
                               {"WhiteBall4", &WhiteBall4}, {"Magic8", &Magic8}}))
        return false;
    showAll({&WhiteBall1, &WhiteBall2, &WhiteBall3, &WhiteBall4, &Magic8}, skin == 7);
    // This step sets the scale for every wolf but 8, and findFireBalls for every wolf but 7, so
    // neither undoes the other's 1.3. For wolf 3 both set 1; for wolf 8 only findFireBalls sets
    // it.
    if (skin == 7) object().transform().setLocalScale(engine::Vec3(kLargeWolfScale));
    else if (skin != 8) object().transform().setLocalScale(engine::Vec3(1));
    return true;
}

bool SkinManager::findFireBalls() {
    if (!findAllInto(world(), {{"FireBall1", &FireBall1}, {"FireBall2", &FireBall2}, {"Magic9", &Magic9}})) return false;
    showAll({&FireBall1, &FireBall2, &Magic9}, skin == 8);
    if (skin == 8) object().transform().setLocalScale(engine::Vec3(kLargeWolfScale));
    else if (skin != 7) object().transform().setLocalScale(engine::Vec3(1));
    return true;
}

// Not guarded: without the displayed wolf the set-up ends here.
bool SkinManager::findDisplayedWolf() {
    // Two objects are needed: "WolfC" goes into the field Wolf, while the animator comes from the
    // object named "Wolf".
    if (!findInto(world(), "WolfC", Wolf)) return missing("scene object \"WolfC\"");
    engine::SceneObject* wolf = world().find("Wolf");
    engine::Animator* animator = wolf ? wolf->getComponent<engine::Animator>() : nullptr;
    if (!animator) return missing("animator on the scene object \"Wolf\"");
    WAnim = engine::ComponentRef<engine::Animator>(animator);
    return true;
}

// With skin 3, shows "WolfC3" and hides the other eight; the first name not found ends the loop,
// leaving the later ones as they were.
bool SkinManager::showSelectedWolfC() {
    for (std::int32_t i = 0; i < kWolves; ++i) {
        engine::SceneObject* wolfC = world().find("WolfC" + std::to_string(i));
        if (!wolfC) return false;
        wolfC->setShown(i == skin);
    }
    return true;
}

bool SkinManager::showSelectedStats() {
    for (std::int32_t j = 0; j < kWolves; ++j) {
        world().log().write(std::to_string(j));
        // Each number is logged, but only the selected wolf's "WolfS" object and stats are worked
        // on; a failure there also ends the counting.
        if (j != skin) continue;
        engine::SceneObject* wolfS = world().find("WolfS" + std::to_string(j));
        if (!wolfS) return false;
        wolfS->setShown(true);
        if (!showStat(SpeedText, keys::Speed, j) || !showStat(PowerText, keys::Power, j) ||
            !showStat(LifeText, keys::Life, j) || !showLevel(j))
            return false;
    }
    return true;
}

}  // namespace game
