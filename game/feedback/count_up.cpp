#include "game/feedback/count_up.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/content/component_registry.h"
#include "engine/ui/ui_text.h"
#include "engine/world/world.h"

namespace game {

void CountUp::describe(engine::ClassBuilder<CountUp>& d) {
    d.field("seconds", &CountUp::seconds);
}

std::int32_t countUpValue(std::int32_t from, std::int32_t to, float age, float seconds) {
    if (age >= seconds || seconds <= 0) return to;
    const float t = std::clamp(age / seconds, 0.0f, 1.0f);
    const float eased = 1 - (1 - t) * (1 - t) * (1 - t);
    const auto value = from + static_cast<std::int32_t>(std::floor(static_cast<float>(to - from) * eased));
    return std::min(value, to);
}

bool CountUp::findNumber(const std::string& text) {
    const auto isDigit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    const auto first = std::find_if(text.begin(), text.end(), isDigit);
    const auto last = std::find_if_not(first, text.end(), isDigit);
    if (first == text.end() || last - first > 9) return false;  // none, or more than a counter holds
    numberAt_ = static_cast<std::size_t>(first - text.begin());
    numberLength_ = static_cast<std::size_t>(last - first);
    to_ = static_cast<std::int32_t>(std::stol(std::string(first, last)));
    return true;
}

void CountUp::countFrom(std::int32_t from) {
    auto* text = object().getComponent<engine::UiText>();
    if (!text) return void(world().log().write("CountUp on \"" + object().name() + "\" has no UiText"));
    counting_ = false;
    if (!findNumber(text->text) || to_ <= from) return;
    given_ = text->text;
    from_ = std::max(from, 0);
    age_ = 0;
    counting_ = true;
    show(from_);
}

void CountUp::countBy(std::int32_t rise) {
    const auto* text = object().getComponent<engine::UiText>();
    if (text && findNumber(text->text)) countFrom(to_ - rise);
}

void CountUp::onFrame() {
    if (!counting_) return;
    auto* text = object().getComponent<engine::UiText>();
    if (!text || text->text != written_) return void(counting_ = false);  // rewritten by its owner
    age_ += world().time().frameSeconds;
    const std::int32_t value = countUpValue(from_, to_, age_, seconds);
    if (value >= to_) {
        text->text = given_;
        counting_ = false;
        return;
    }
    show(value);
}

void CountUp::show(std::int32_t value) {
    auto* text = object().getComponent<engine::UiText>();
    written_ = given_;
    written_.replace(numberAt_, numberLength_, std::to_string(value));
    if (text->text != written_) text->text = written_;
}

}  // namespace game
