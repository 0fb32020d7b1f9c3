// A number counting up on a UI text: told to count from a value, it shows
// the text with that value in place of the text's number and runs it up to
// the number the text holds, easing out, then leaves the text exactly as it
// was given. Counting pauses while the text is hidden (hidden objects take
// no steps), so a card that shows later still counts from the start. A text
// changed by someone else mid-count is left as they wrote it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/class_builder.h"
#include "engine/scene/component.h"

namespace game {

// The value shown `age` seconds into a count from `from` to `to` lasting
// `seconds`: eased out, never past `to`, exactly `to` once the time is up.
std::int32_t countUpValue(std::int32_t from, std::int32_t to, float age, float seconds);

class CountUp : public engine::Component {
public:
    static void describe(engine::ClassBuilder<CountUp>& d);

    float seconds = 0.8f;

    // Starts counting from `from` to the number in the text now; a text
    // with no number, or one not above `from`, is left as it is.
    void countFrom(std::int32_t from);
    // The same, from `rise` below the number in the text now.
    void countBy(std::int32_t rise);
    bool counting() const { return counting_; }

    void onFrame() override;

private:
    // Where the text's first number is and its value; false when it has none.
    bool findNumber(const std::string& text);
    void show(std::int32_t value);

    std::string given_;    // the text as given: where the count ends
    std::string written_;  // what the count last wrote
    std::size_t numberAt_ = 0, numberLength_ = 0;
    std::int32_t from_ = 0, to_ = 0;
    float age_ = 0;
    bool counting_ = false;
};

}  // namespace game
