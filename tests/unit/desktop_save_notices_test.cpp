// The desktop game's notices of the save store: what the player is shown,
// for how long, in which language, and that messages from the world's build
// are not missed.
#include "app/pawdo/save_notices.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/save/sqlite_database.h"
#include "tests/support/temp_dir.h"

namespace {

using desktop::SaveNotices;
constexpr engine::Language kEnglish = engine::Language::English;
constexpr engine::Language kJapanese = engine::Language::Japanese;

TEST(SaveNotices, ANoticeFromTheOpenShowsForAFewSecondsFromItsFirstFrame) {
    testing_support::TempDir dir;
    std::ofstream(dir.path() / "save.db") << std::string(2000, 'x');
    engine::DebugLog log;
    SaveNotices notices(false);
    auto store = engine::SaveStore::open(dir.path(), log);
    notices.attach(*store);  // after the open, as a world is built before anyone listens

    const SaveNotices::Clock::time_point first = SaveNotices::Clock::now() + std::chrono::hours(1);
    const std::string shown = notices.shown(first, kEnglish);
    EXPECT_EQ(shown.rfind("Your previous save could not be read and was kept as save.db.damaged-", 0), 0u) << shown;
    EXPECT_EQ(notices.shown(first + SaveNotices::kShownFor - std::chrono::milliseconds(1), kEnglish), shown);
    EXPECT_EQ(notices.shown(first + SaveNotices::kShownFor, kEnglish), "");

    engine::SqliteDatabase other(store->file());
    other.exec("BEGIN IMMEDIATE");
    store->writeInt("Coins", 1);
    store->commit();
    EXPECT_EQ(notices.shown(first + std::chrono::hours(1), kEnglish),
              "Progress cannot be saved right now: another program is using the save file. It will be saved again "
              "when possible.");
    EXPECT_EQ(notices.shown(first + std::chrono::hours(1), kJapanese),
              "現在、進行状況を保存できません（別のプログラムがセーブファイルを使っています）。"
              "保存できるようになり次第、保存します。");
    other.exec("ROLLBACK");
    store->commit();  // "commits ... work again": a line for developers, not a notice
    EXPECT_NE(notices.shown(first + std::chrono::hours(1), kEnglish), "");
}

}  // namespace
