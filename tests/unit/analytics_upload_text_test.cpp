// The privacy page's analytics line: nothing is sent by default; with an
// upload address, what goes and where, in the device language.
#include <memory>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/services/analytics/upload_address.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_text.h"
#include "game/game_world.h"
#include "tests/support/temp_dir.h"

namespace {

using testing::HasSubstr;
using testing::Not;

std::string uploadLine(engine::Language language, const std::string& url) {
    testing_support::TempDir dataDir;
    auto world = game::makeGameWorld({PAWDO_CONTENT_DIR, dataDir.path(), 1, language});
    if (!url.empty()) world->addService<engine::UploadTarget>(std::make_unique<engine::UploadTarget>(engine::UploadTarget{url}));
    world->loadScene("Home");
    world->runSceneStarts();
    // Opened as a player opens it, from the settings panel.
    for (const char* button : {"SettingsButton", "PrivacyButton"}) {
        engine::SceneObject* pressed = world->findIncludingHidden(button);
        EXPECT_TRUE(pressed && pressed->getComponent<engine::UiButton>()->press()) << button;
        for (int tick = 0; tick < 25; ++tick) world->tick(0.02f);
    }
    engine::SceneObject* line = world->findIncludingHidden("PrivacyUpload");
    EXPECT_TRUE(line);
    return line ? line->getComponent<engine::UiText>()->text : "";
}

TEST(AnalyticsUploadText, SaysNothingIsSentUnlessAnAddressIsSetInEitherLanguage) {
    const std::string url = "https://collect.example.com/events";
    struct Case { engine::Language language; const char* none; const char* some; };
    for (const Case& c : {Case{engine::Language::English, "nothing is sent", "install id"},
                          Case{engine::Language::Japanese, "何も送信しません", "インストールID"}}) {
        const std::string off = uploadLine(c.language, "");
        EXPECT_THAT(off, HasSubstr(c.none));
        EXPECT_THAT(off, Not(HasSubstr("http")));
        const std::string on = uploadLine(c.language, url);
        EXPECT_THAT(on, HasSubstr(c.some));
        EXPECT_THAT(on, HasSubstr(url));
        EXPECT_THAT(on, Not(HasSubstr(c.none)));
    }
}

}  // namespace
