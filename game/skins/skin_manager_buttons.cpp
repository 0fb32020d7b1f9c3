// SkinManager: the buttons of the wolf screen, on the wolf of the page shown
// (p below): choosing it, the purchase panel and buying, the level-up panel
// and levelling, the coin reward when coins are short, and the way home.
// Coins are taken only when the balance is at least the price.
#include <string>

#include "engine/save/save.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"
#include "game/audio/bgm_manager.h"
#include "game/core/save_keys.h"
#include "game/core/saved_counters.h"
#include "game/core/scene_names.h"
#include "game/feedback/count_up.h"
#include "game/services/analytics_events.h"
#include "game/shop/coin_manager.h"
#include "game/shop/coin_reward.h"
#include "game/skins/skin_manager.h"
#include "game/skins/wolf_celebration.h"
#include "game/skins/wolf_groups.h"
#include "game/stage/language_labels.h"

namespace game {

namespace {

constexpr float kFadeSeconds = 0.75f;
constexpr std::int32_t kJapaneseSize = 100;
constexpr std::int32_t kStatsPerLevel = 5;

}  // namespace

// An owned wolf becomes the selected one at once; any other opens the
// purchase panel with its group's question.
void SkinManager::OnSetCheck() {
    const std::int32_t p = paneln;
    world().log().write(std::to_string(p));
    engine::SaveStore& store = world().store();
    if (store.readInt(keys::wolfKey(keys::Skin, p)) == 1) {
        store.writeInt(keys::Skin, p);
        if (!tintSelection(true)) return void(missing("images of \"Set\" and \"check\""));
        sound(&BGMManager::OpenSomething, "the open sound");
        return;
    }
    if (!openBuyPanel()) return;
    if (deviceIsJapanese(world())) {
        useJapaneseFont("BuyText");
        useJapaneseFont("CoinsText");
    }
    const WolfGroup& group = wolfGroup(p);
    setQuestion("BuyText", group.buyQuestionJapanese, group.buyQuestionEnglish);
}

void SkinManager::OpenBuyPanel() { openBuyPanel(); }

bool SkinManager::openBuyPanel() {
    if (!sound(&BGMManager::OpenSomething, "the open sound")) return false;
    if (!BuyPanel) return missing("purchase panel \"BuyPanel\"");
    BuyPanel->setShown(true);
    return setPanelBool(BuyPanel, "BuyPanel", "isClose", false) &&
           setPanelBool(SkinPanel, "SkinsPanel", "isHomeOut", true) && setWalletLine("CoinsText");
}

// The panel is left shown: its closing animation takes it out of view.
void SkinManager::NotNow() {
    if (!sound(&BGMManager::CloseSomething, "the close sound")) return;
    if (!setPanelBool(BuyPanel, "BuyPanel", "isClose", true)) return;
    setPanelBool(SkinPanel, "SkinsPanel", "isHomeOut", false);
}

void SkinManager::GetWolf() {
    const std::int32_t p = paneln;
    const std::int32_t price = wolfGroup(p).purchasePrice;
    engine::SaveStore& store = world().store();
    if (store.readInt(keys::Coins) < price) return coinsShort(BuyPanel, "BuyPanel", events::cannotBuySkin(p));
    addToKey(world(), keys::Coins, -price);
    store.writeInt(keys::wolfKey(keys::Skin, p), 1);
    store.writeInt(keys::Skin, p);
    events::log(world(), events::buySkin(p));
    if (!tintSelection(true)) return void(missing("images of \"Set\" and \"check\""));
    if (!refreshCoinDisplay()) return;
    if (!setPanelBool(BuyPanel, "BuyPanel", "isClose", true)) return;
    if (!setPanelBool(SkinPanel, "SkinsPanel", "isHomeOut", false)) return;
    if (BGMManager* bgm = findBGMManager(world())) bgm->GetWolf();
    else world().log().write("FEefe");
    if (WolfCelebration* celebration = WolfCelebration::of(world())) celebration->Bought();
}

void SkinManager::CheckMax() { OpenLUPanel(); }

void SkinManager::OpenLUPanel() {
    if (!sound(&BGMManager::OpenSomething, "the open sound")) return;
    if (!LUPanel) return void(missing("level-up panel \"LUPanel\""));
    LUPanel->setShown(true);
    if (!setPanelBool(LUPanel, "LUPanel", "isClose", false)) return;
    if (!setPanelBool(SkinPanel, "SkinsPanel", "isHomeOut", true)) return;
    if (deviceIsJapanese(world())) {
        useJapaneseFont("LUText");
        useJapaneseFont("LUCoinsText");
    }
    const WolfGroup& group = wolfGroup(paneln);
    if (!setQuestion("LUText", group.levelUpQuestionJapanese, group.levelUpQuestionEnglish)) return;
    setWalletLine("LUCoinsText");
}

void SkinManager::NotNowLU() {
    if (!sound(&BGMManager::CloseSomething, "the close sound")) return;
    if (!setPanelBool(LUPanel, "LUPanel", "isClose", true)) return;
    setPanelBool(SkinPanel, "SkinsPanel", "isHomeOut", false);
}

// Neither ownership nor the level is tested here: the level-up button stops
// taking presses at the highest level, and the panel closes after each one.
void SkinManager::LUWolf() {
    const std::int32_t p = paneln;
    const std::int32_t price = wolfGroup(p).levelUpPrice;
    engine::SaveStore& store = world().store();
    if (store.readInt(keys::Coins) < price) return coinsShort(LUPanel, "LUPanel", events::CannotLUSkin);
    addToKey(world(), keys::Coins, -price);
    for (std::string_view stat : {keys::Speed, keys::Power, keys::Life})
        addToKey(world(), keys::wolfKey(stat, p), kStatsPerLevel);
    addToKey(world(), keys::wolfKey(keys::Level, p), 1);
    events::log(world(), events::luSkin(p));
    if (!showStat(SpeedText, keys::Speed, p) || !showStat(PowerText, keys::Power, p) ||
        !showStat(LifeText, keys::Life, p))
        return void(missing("stat text \"SpeedText\", \"PowerText\" or \"LifeText\""));
    if (!showLevel(p)) return void(missing("level text \"Level\" or the button \"LevelUp\""));
    if (!refreshCoinDisplay()) return;
    if (!setPanelBool(LUPanel, "LUPanel", "isClose", true)) return;
    if (!setPanelBool(SkinPanel, "SkinsPanel", "isHomeOut", false)) return;
    if (BGMManager* bgm = findBGMManager(world())) bgm->GetWolf();
    else world().log().write("FEefe");
    celebrateLevelUp();
}

// The new stats count up from the old ones (each rose by the same amount,
// the level by one) under the celebration's banner.
void SkinManager::celebrateLevelUp() {
    for (const engine::ObjectRef* stat : {&SpeedText, &PowerText, &LifeText})
        if (auto* countUp = (*stat)->getComponent<CountUp>()) countUp->countBy(kStatsPerLevel);
    if (auto* countUp = Level->getComponent<CountUp>()) countUp->countBy(1);
    if (WolfCelebration* celebration = WolfCelebration::of(world())) celebration->LevelledUp();
}

// The main panel stays out: the coin reward panel brings it back when it
// closes.
void SkinManager::coinsShort(const engine::ObjectRef& panel, const char* field, std::string_view event) {
    if (!sound(&BGMManager::Deny, "the refusal sound")) return;
    world().log().write("short coin");
    if (!setPanelBool(panel, field, "isClose", true)) return;
    events::log(world(), event);
    onClickAds();
}

void SkinManager::onClickAds() {
    if (!sound(&BGMManager::OpenSomething, "the open sound")) return;
    if (!setPanelBool(SkinPanel, "SkinsPanel", "isHomeOut", true)) return;
    engine::SceneObject* holder = world().find("CoinReward");
    CoinReward* reward = holder ? holder->getComponent<CoinReward>() : nullptr;
    if (!reward) return void(missing("coin reward \"CoinReward\""));
    reward->Open();
}

void SkinManager::OnClickHome() {
    if (!sound(&BGMManager::CloseSomething, "the close sound")) return;
    world().fadeToScene(std::string(scenes::Home), kFadeSeconds);
}

bool SkinManager::setPanelBool(const engine::ObjectRef& panel, const char* field, const char* parameter, bool value) {
    engine::Animator* animator = panel ? panel->getComponent<engine::Animator>() : nullptr;
    if (!animator) return missing("animator of \"" + std::string(field) + "\" for " + parameter);
    animator->SetBool(parameter, value);
    return true;
}

// The texts of the panels are found by name while their panel is shown.
engine::UiText* SkinManager::findText(const char* name) const {
    engine::SceneObject* object = world().find(name);
    return object ? object->getComponent<engine::UiText>() : nullptr;
}

bool SkinManager::setWalletLine(const char* textName) {
    engine::UiText* text = findText(textName);
    if (!text) return missing("text \"" + std::string(textName) + "\"");
    text->text = walletLine(world().store().readInt(keys::Coins), deviceIsJapanese(world()));
    return true;
}

bool SkinManager::setQuestion(const char* textName, std::string_view japanese, std::string_view english) {
    engine::UiText* text = findText(textName);
    if (!text) return missing("text \"" + std::string(textName) + "\"");
    text->text = std::string(deviceIsJapanese(world()) ? japanese : english);
    return true;
}

// Guarded: a text it cannot find writes "RFE" and the operation goes on.
void SkinManager::useJapaneseFont(const char* textName) {
    engine::UiText* text = findText(textName);
    if (!text) return world().log().write("RFE");
    text->font = std::string(engine::kBuiltInFont);
    text->fontSize = kJapaneseSize;
}

bool SkinManager::refreshCoinDisplay() {
    CoinManager* display = findCoinManager(world());
    if (!display) return missing("coin display \"Coins\"");
    display->ChangeCoins();
    return true;
}

bool SkinManager::sound(void (BGMManager::*operation)(), const char* what) {
    BGMManager* bgm = findBGMManager(world());
    if (!bgm) return missing("sound manager \"BGMManager\" for " + std::string(what));
    (bgm->*operation)();
    return true;
}

}  // namespace game
