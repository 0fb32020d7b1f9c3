// Facts of the device the game asks for: its language, the local date and
// time, and random numbers. Tests and pawdo-sim set them; the desktop build
// reads the locale and the system clock.
#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace engine {

enum class Language { English, Japanese };

// "ja", "ja_JP.UTF-8", ... are Japanese; anything else English.
Language languageFromLocale(const std::string& locale);
// From LC_ALL, LC_MESSAGES or LANG, as the desktop build sees it.
Language systemLanguage();

struct LocalDateTime {
    int year = 2000, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    friend bool operator==(const LocalDateTime&, const LocalDateTime&) = default;
};

// The local clock: the system's, or one set by a test that then runs on
// with the world's unscaled time.
class DeviceClock {
public:
    LocalDateTime now() const;
    std::int64_t nowEpochSeconds() const;  // seconds since 1970, local time as if it were UTC
    void set(const LocalDateTime& when);
    void useSystemClock() { fixed_.reset(); }
    void advance(double seconds) { elapsed_ += seconds; }

private:
    std::optional<std::int64_t> fixed_;  // epoch seconds of the set time
    double elapsed_ = 0;                 // seconds run since it was set
};

class Random {
public:
    explicit Random(std::uint32_t seed = 1) : engine_(seed) {}
    void seed(std::uint32_t seed) { engine_.seed(seed); }
    // An integer from min to max - 1 (min when the range is empty).
    int range(int min, int maxExclusive);
    // A number from min to max, both included.
    float range(float min, float max);

private:
    std::uint32_t next();

    std::mt19937 engine_;
};

struct Device {
    Language language = Language::English;
    DeviceClock clock;
    Random random;
};

}  // namespace engine
