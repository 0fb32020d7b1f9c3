// The wolf screen: the Japanese panels' font and size, and what the screen
// does when its scene lacks the objects it works with (each guarded step of
// the set-up writes its line and the rest goes on; a button that meets a
// missing object stops there and keeps what it saved before).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/save/save.h"
#include "engine/services/analytics/analytics_record.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "engine/ui/ui_text.h"
#include "game/game_world.h"
#include "game/skins/skin_manager.h"
#include "tests/support/temp_dir.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

struct Skins {
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world;

    explicit Skins(engine::Language language) {
        world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, language});
        world->loadScene("Home");
        world->runSceneStarts();
        world->store().writeInt("Coins", 100);
        world->loadScene("Skins");
        world->runSceneStarts();
    }
    game::SkinManager& manager() { return *world->find("SkinManager")->getComponent<game::SkinManager>(); }
    engine::UiText& text(const char* name) { return *world->findIncludingHidden(name)->getComponent<engine::UiText>(); }
    void showWolf(int wolf) { manager().Simple->goToPage(wolf, engine::UiPagedScroll::Motion::Instant); }
};

struct PanelFont {
    std::string font;
    int size;
};

PanelFont fontOf(const engine::UiText& text) { return {text.font, text.fontSize}; }
bool operator==(const PanelFont& a, const PanelFont& b) { return a.font == b.font && a.size == b.size; }
void PrintTo(const PanelFont& f, std::ostream* out) { *out << f.font << " " << f.size; }

TEST(SkinsScreen, JapanesePanelsTakeTheBuiltInFontAtSize100AndEnglishOnesKeepTheirs) {
    Skins japanese(engine::Language::Japanese);
    Skins english(engine::Language::English);
    for (Skins* screen : {&japanese, &english}) {
        screen->showWolf(5);
        screen->manager().OnSetCheck();
        screen->manager().NotNow();
        screen->manager().OpenLUPanel();
    }
    const PanelFont builtIn{"Arial.ttf", 100};
    for (const char* name : {"BuyText", "CoinsText", "LUText", "LUCoinsText"}) {
        EXPECT_EQ(fontOf(japanese.text(name)), builtIn) << name;
        EXPECT_EQ(english.text(name).font, "DejaVuSans.ttf") << name;
    }
    EXPECT_EQ(english.text("BuyText").fontSize, 80);
    EXPECT_EQ(english.text("LUCoinsText").fontSize, 64);
    EXPECT_EQ(japanese.text("LUText").text, "コイン20枚で\nレベルを上げる");
    EXPECT_EQ(japanese.text("LUCoinsText").text, "所持コイン:\n100枚");
}

// A world with no scene: the component alone, as a scene that lacks
// everything the screen works with.
struct BareSkins {
    testing_support::TempDir dataDir;
    std::unique_ptr<engine::World> world;
    game::SkinManager* manager = nullptr;

    BareSkins() {
        world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, engine::Language::English});
        manager = &world->createObject("SkinManager").addComponent<game::SkinManager>();
        world->runSceneStarts();
    }
};

TEST(SkinsScreen, EachGuardedSetUpStepWritesItsLineAndWithoutTheDisplayedWolfTheSetUpEnds) {
    BareSkins bare;
    const std::vector<std::string> lines{
        "0",    "Rf",   "Rf",   "R",    "F",    "RFe",  "RF", "Ree", "RFer", "RFer", "RFer", "RFer", "RFer",
        "SkinManager: no scene object \"WolfC\" on the wolf screen; the operation stops here"};
    EXPECT_THAT(bare.world->log().lines(), ElementsAreArray(lines));
    EXPECT_EQ(bare.world->find("SkinManager")->transform().localScale(), engine::Vec3(1));
}

TEST(SkinsScreen, AButtonThatMeetsAMissingObjectStopsThereAndKeepsWhatItSaved) {
    BareSkins bare;
    engine::SaveStore& store = bare.world->store();
    store.writeInt("Coins", 60);
    bare.manager->paneln = 4;
    bare.world->log().clear();
    bare.manager->GetWolf();
    EXPECT_EQ(store.readInt("Coins"), 10);
    EXPECT_EQ(store.readInt("Skin4"), 1);
    EXPECT_EQ(store.readInt("Skin"), 4);
    EXPECT_THAT(engine::analyticsRecord(*bare.world)->events(), ElementsAre("BuySkin4"));
    EXPECT_THAT(bare.world->log().lines(),
                ElementsAre("SkinManager: no images of \"Set\" and \"check\" on the wolf screen; the operation stops here"));

    // Too few coins: the refusal needs the sound manager first, so nothing
    // else happens and no event is logged.
    bare.world->log().clear();
    bare.manager->GetWolf();
    EXPECT_EQ(store.readInt("Coins"), 10);
    EXPECT_THAT(engine::analyticsRecord(*bare.world)->events(), ElementsAre("BuySkin4"));
    EXPECT_THAT(bare.world->log().lines(),
                ElementsAre("SkinManager: no sound manager \"BGMManager\" for the refusal sound on the wolf screen; "
                            "the operation stops here"));
}

}  // namespace
