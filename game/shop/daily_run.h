// The run of days on the daily reward panel: which day of the week's run
// today is, and what tomorrow gives. The day counts the panel's openings
// (the first opening is day 1, on the second date the game is played);
// every day offers the same choices (10 coins, or 20 or 50 for an advert),
// so tomorrow is the next day of the run, and after day 7 a new week
// starts at day 1. Display only: the reward's rules are DailyReward's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/class_builder.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/scene/object_ref.h"
#include "engine/ui/ui_text.h"

namespace game {

class DailyReward;

inline constexpr std::int32_t kDailyRunDays = 7;

struct DailyRunDay {
    std::int32_t day = 1;   // 1 to kDailyRunDays: today in the week's run
    std::int32_t next = 2;  // tomorrow's day
    bool last = false;      // today ends the week's run
};

// `opening` is DailyReward's Count when the panel opens: 1 on the first.
DailyRunDay dailyRunDay(std::int32_t opening);

struct DailyRunTexts {
    std::string day;       // "Day 3 of 7"
    std::string tomorrow;  // what the next day gives
};

DailyRunTexts dailyRunTexts(const DailyRunDay& run, bool japanese);

// On the panel: the day line, the tomorrow line and a strip of seven day
// marks (past days ticked green, today large and orange, days to come
// grey), each mark an object with a UiImage and a UiText child.
class DailyRunDisplay : public engine::Component {
public:
    static void describe(engine::ClassBuilder<DailyRunDisplay>& d);

    engine::ComponentRef<DailyReward> reward;
    engine::ComponentRef<engine::UiText> dayT;
    engine::ComponentRef<engine::UiText> tomorrowT;
    std::vector<engine::ObjectRef> marks;  // day 1 to day 7

    void onFrame() override;

private:
    void show(const DailyRunDay& run);

    std::int32_t shownOpening_ = -1;
    std::vector<engine::Vec2> markSizes_;  // as content gave them
};

}  // namespace game
