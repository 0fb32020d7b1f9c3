// The wolf screen: nine wolves on the pages of a paged scroll view, the one
// shown standing on the display with its decorations, its stats and level,
// and the buttons that choose it, buy it or raise its level with coins.
// Every operation acts on the wolf of the page shown, `paneln`; coins,
// ownership, the selected wolf and the stats are written to the save store
// at once, step by step.
//
// The component sits on the display object "SkinManager", whose own scale
// the set-up makes 1.3 for the two large wolves (7 and 8) and 1 otherwise.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/content/class_builder.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/paged_scroll.h"
#include "engine/ui/ui_text.h"

namespace game {

class BGMManager;

class SkinManager : public engine::Component {
public:
    static void describe(engine::ClassBuilder<SkinManager>& d);

    engine::ComponentRef<engine::UiPagedScroll> Simple;  // placed in the scene
    std::int32_t skin = 0;                                // "Skin" as last read
    std::vector<engine::ObjectRef> Skins;                 // one display object per wolf
    std::vector<std::int32_t> SpeedList;
    std::vector<std::int32_t> PowerList;
    std::vector<std::int32_t> LifeList;
    std::vector<std::int32_t> LevelList;
    engine::ObjectRef SpeedText;
    engine::ObjectRef PowerText;
    engine::ObjectRef LifeText;
    engine::ObjectRef Set;
    engine::ObjectRef Check;
    engine::ObjectRef Level;
    std::int32_t paneln = 0;  // the wolf of the page shown
    engine::ObjectRef Wolf;   // "WolfC"
    engine::ComponentRef<engine::Animator> WAnim;
    engine::ObjectRef BuyPanel;
    engine::ObjectRef LUPanel;
    engine::ObjectRef SkinPanel;
    engine::ObjectRef ArmR;
    engine::ObjectRef Rock;
    engine::ObjectRef Ring1;
    engine::ObjectRef Ring2;
    engine::ObjectRef WhiteBall1;
    engine::ObjectRef WhiteBall2;
    engine::ObjectRef WhiteBall3;
    engine::ObjectRef WhiteBall4;
    engine::ObjectRef Magic8;
    engine::ObjectRef FireBall1;
    engine::ObjectRef FireBall2;
    engine::ObjectRef Magic9;

    void onSceneStart() override;
    void onPhysicsStep() override;

    // The display side.
    void PanelChange();
    void LevelDisp();

    // The buttons.
    void OnSetCheck();
    void OpenBuyPanel();
    void NotNow();
    void GetWolf();
    void OpenLUPanel();
    void CheckMax();
    void NotNowLU();
    void LUWolf();
    void onClickAds();
    void OnClickHome();

private:
    // Set-up steps; each returns false where it failed.
    bool findAndHidePanel(const char* name, engine::ObjectRef& panel);
    bool findStatTexts();
    bool findSelectionImages();
    bool showSelectedDisplay();
    bool findMainPanel();
    bool findArmour();
    bool findRock();
    bool findRings();
    bool findWhiteBalls();
    bool findFireBalls();
    bool findDisplayedWolf();
    bool showSelectedWolfC();
    bool showSelectedStats();
    void guarded(bool done, const char* failureLine);

    // Shared by the display and the buttons.
    bool tintSelection(bool selected);
    void celebrateLevelUp();
    bool tintBackground();
    bool showOnlyDisplay(std::int32_t wolf);
    bool showDecorationsOf(std::int32_t wolf);
    bool showStat(const engine::ObjectRef& text, std::string_view prefix, std::int32_t wolf);
    bool showLevel(std::int32_t wolf);
    void resetChangeBools();
    static void showAll(std::initializer_list<const engine::ObjectRef*> objects, bool shown);

    // The panels and the other components the buttons reach.
    bool openBuyPanel();
    engine::UiText* findText(const char* name) const;
    bool setPanelBool(const engine::ObjectRef& panel, const char* field, const char* parameter, bool value);
    bool setWalletLine(const char* textName);
    bool setQuestion(const char* textName, std::string_view japanese, std::string_view english);
    void useJapaneseFont(const char* textName);
    bool refreshCoinDisplay();
    bool sound(void (BGMManager::*operation)(), const char* what);
    void coinsShort(const engine::ObjectRef& panel, const char* field, std::string_view event);

    // A step of an unguarded operation found nothing: one line naming it,
    // and false, so the operation ends there.
    bool missing(std::string_view what);  // "SkinManager: no " + what

    // The set-up moves the view to the selected wolf's page itself; that
    // move is not a page change of the player's.
    bool settingUp_ = false;
};

}  // namespace game
