#include "engine/device/device.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <ctime>

namespace engine {

Language languageFromLocale(const std::string& locale) {
    return locale.rfind("ja", 0) == 0 ? Language::Japanese : Language::English;
}

Language systemLanguage() {
    // The first variable that is set and not empty decides alone: LC_ALL=C gives English even when
    // LANG is ja_JP.UTF-8.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value && *value) return languageFromLocale(value);
    }
    return Language::English;
}

namespace {

// Days from 1970-01-01 to a civil date (proleptic Gregorian).
std::int64_t daysFromCivil(int y, int m, int d) {
    // Years run from March here, so a leap day falls at the year's end. 1970-01-01 becomes year
    // 1969, day 306, in era 4: 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const auto yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * static_cast<unsigned>(m + (m > 2 ? -3 : 9)) + 2) / 5 + static_cast<unsigned>(d) - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + static_cast<std::int64_t>(doe) - 719468;
}

LocalDateTime civilFromEpoch(std::int64_t seconds) {
    std::int64_t days = seconds / 86400;
    std::int64_t rest = seconds % 86400;
    // Division truncates toward zero, so times before 1970 borrow a day: -1 becomes day -1 and
    // 86399 seconds, 1969-12-31 23:59:59.
    if (rest < 0) { rest += 86400; --days; }
    days += 719468;
    const std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    const auto doe = static_cast<unsigned>(days - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March as 0, so day 306 gives 10, which is January of the next calendar
    // year.
    const unsigned mp = (5 * doy + 2) / 153;
    LocalDateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    t.year = static_cast<int>(static_cast<std::int64_t>(yoe) + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::int64_t epochFromCivil(const LocalDateTime& t) {
    return daysFromCivil(t.year, t.month, t.day) * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
}

std::int64_t systemLocalEpochSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return epochFromCivil({local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                           local.tm_sec});
}

}  // namespace

std::int64_t DeviceClock::nowEpochSeconds() const {
    if (!fixed_) return systemLocalEpochSeconds();
    // Whole seconds only: 1.9 seconds run adds 1, while elapsed_ keeps the fraction.
    return *fixed_ + static_cast<std::int64_t>(elapsed_);
}

LocalDateTime DeviceClock::now() const { return civilFromEpoch(nowEpochSeconds()); }

void DeviceClock::set(const LocalDateTime& when) {
    fixed_ = epochFromCivil(when);
    elapsed_ = 0;
}

// The ranges are mapped from mt19937's 32-bit draws by our own few lines
// rather than std::uniform_*_distribution, whose mapping differs between
// C++ libraries: so the desktop and the browser build draw the same numbers
// from the same seed, and a recording replays in either.

std::uint32_t Random::next() { return static_cast<std::uint32_t>(engine_()); }

// Lemire's multiply-and-shift with rejection of the few draws that would
// make some values likelier than others.
int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - min);
    const std::uint32_t unfair = static_cast<std::uint32_t>(-span) % span;  // 2^32 mod span
    std::uint64_t product = static_cast<std::uint64_t>(next()) * span;
    while (static_cast<std::uint32_t>(product) < unfair) product = static_cast<std::uint64_t>(next()) * span;
    return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(product >> 32));
}

// 24 bits of one draw, the whole precision of a float, spread over [0, 1]
// with both ends reachable.
float Random::range(float min, float max) {
    if (max <= min) return min;
    const float unit = static_cast<float>(next() >> 8) / 16777215.0f;
    const float value = min + unit * (max - min);
    return value < max ? value : max;
}

}  // namespace engine
