#include "game/shop/daily_run.h"

#include <algorithm>

#include "engine/content/component_registry.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_image.h"
#include "engine/ui/ui_rect.h"
#include "engine/world/world.h"
#include "game/shop/daily_reward.h"
#include "game/stage/language_labels.h"

namespace game {

void DailyRunDisplay::describe(engine::ClassBuilder<DailyRunDisplay>& d) {
    d.field("reward", &DailyRunDisplay::reward)
        .field("dayT", &DailyRunDisplay::dayT)
        .field("tomorrowT", &DailyRunDisplay::tomorrowT)
        .field("marks", &DailyRunDisplay::marks);
}

namespace {

constexpr engine::Colour kPastDay{0.39f, 0.78f, 0.45f, 1};
constexpr engine::Colour kToday{0.98f, 0.62f, 0.2f, 1};
constexpr engine::Colour kDayToCome{0.82f, 0.82f, 0.85f, 1};
constexpr engine::Colour kMarkText{1, 1, 1, 1};
constexpr engine::Colour kDayToComeText{0.35f, 0.35f, 0.4f, 1};
constexpr float kTodayGrowth = 1.25f;

}  // namespace

DailyRunDay dailyRunDay(std::int32_t opening) {
    const std::int32_t day = (std::max(opening, 1) - 1) % kDailyRunDays + 1;
    return {day, day % kDailyRunDays + 1, day == kDailyRunDays};
}

DailyRunTexts dailyRunTexts(const DailyRunDay& run, bool japanese) {
    const std::string day = std::to_string(run.day), next = std::to_string(run.next);
    const std::string days = std::to_string(kDailyRunDays);
    if (japanese) {
        return {days + "日間の" + day + "日目",
                run.last ? "明日から新しい週：コイン10〜50枚" : "明日は" + next + "日目：コイン10〜50枚"};
    }
    return {"Day " + day + " of " + days,
            run.last ? "Tomorrow a new week starts: 10 to 50 coins" : "Tomorrow, day " + next + ": 10 to 50 coins"};
}

// The texts are rebuilt only when the day changes.
void DailyRunDisplay::onFrame() {
    const DailyReward* daily = reward.get();
    if (!daily || daily->Count == shownOpening_) return;
    shownOpening_ = daily->Count;
    show(dailyRunDay(daily->Count));
}

void DailyRunDisplay::show(const DailyRunDay& run) {
    const DailyRunTexts texts = dailyRunTexts(run, deviceIsJapanese(world()));
    if (engine::UiText* text = dayT.get()) text->text = texts.day;
    if (engine::UiText* text = tomorrowT.get()) text->text = texts.tomorrow;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (!marks[i]) continue;
        const auto day = static_cast<std::int32_t>(i) + 1;
        if (auto* image = marks[i]->getComponent<engine::UiImage>())
            image->colour = day < run.day ? kPastDay : day == run.day ? kToday : kDayToCome;
        if (auto* rect = marks[i]->getComponent<engine::UiRect>()) {
            if (markSizes_.size() <= i) markSizes_.resize(i + 1, rect->size);
            rect->size = markSizes_[i] * (day == run.day ? kTodayGrowth : 1.0f);
        }
        for (engine::SceneObject* child : marks[i]->children())
            if (auto* text = child->getComponent<engine::UiText>()) text->colour = day > run.day ? kDayToComeText : kMarkText;
    }
}

}  // namespace game
