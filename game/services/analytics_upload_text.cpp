#include "game/services/analytics_upload_text.h"

#include "engine/content/component_registry.h"
#include "engine/services/analytics/upload_address.h"
#include "engine/world/world.h"

namespace game {

void AnalyticsUploadText::describe(engine::ClassBuilder<AnalyticsUploadText>& d) {
    d.field("UploadT", &AnalyticsUploadText::UploadT);
}

std::string analyticsUploadLine(std::string_view url, engine::Language language) {
    const bool japanese = language == engine::Language::Japanese;
    if (url.empty())
        return japanese ? "分析データ：何も送信しません。イベントの記録はこの端末の中だけに残ります。"
                        : "Analytics: nothing is sent; the event log stays on this device.";
    const std::string where(url);
    return japanese ? "分析データを送信しています：各イベントの名前と時刻に、ランダムなインストールID、起動回数と"
                      "イベント番号、ゲームのバージョンとコンテンツ、プラットフォーム、言語、ステージ番号を添えて、"
                      "次のアドレスへ：\n" + where
                    : "Analytics are sent: each event's name and time, with a random install id, the session and "
                      "event numbers, the game's version and content, the platform, the language and the stage "
                      "number, to:\n" + where;
}

void AnalyticsUploadText::onSceneStart() {
    engine::UiText* text = UploadT.get();
    if (!text) {
        world().log().write("AnalyticsUploadText: no text set for UploadT");
        return;
    }
    const engine::UploadTarget* target = world().service<engine::UploadTarget>();
    const engine::Language language = world().device().language;
    text->text = analyticsUploadLine(target ? std::string_view(target->url) : std::string_view{}, language);
    if (language == engine::Language::Japanese) text->font = std::string(engine::kBuiltInFont);
}

}  // namespace game
