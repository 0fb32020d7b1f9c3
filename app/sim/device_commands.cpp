// focus, lang, date: the device facts a script sets.
#include <charconv>
#include <climits>
#include <cstdio>
#include <string_view>

#include "app/sim/commands.h"

namespace sim {

namespace {

// Exact lower case only. The run function may therefore read whatever is not "on" as off.
void checkOnOff(const ScriptLine& line) {
    if (line.args[0] != "on" && line.args[0] != "off") throw ScriptError(line.number, "expected on or off");
}

void checkLanguage(const ScriptLine& line) {
    if (line.args[0] != "ja" && line.args[0] != "en") throw ScriptError(line.number, "expected ja or en");
}

// The earliest year the device clock can give: the system clock's local
// time counts years from 1900 in an int. Any year from it to the largest
// int is one the game runs with, so a recording made on any clock replays.
constexpr long long kEarliestYear = static_cast<long long>(INT_MIN) + 1900;

// All of `text` as a whole number of at most `digits` digits (0: any).
bool wholeNumber(std::string_view text, std::size_t digits, int& value) {
    const std::size_t sign = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == sign || (digits > 0 && text.size() - sign > digits)) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// YEAR-MM-DD, the year of any number of digits (a minus before it for one
// before year 0), as the recorder writes the clock it started from.
bool parseDay(std::string_view word, engine::LocalDateTime& when) {
    const std::size_t dayDash = word.rfind('-');
    if (dayDash == std::string_view::npos || dayDash == 0) return false;
    const std::size_t monthDash = word.rfind('-', dayDash - 1);
    if (monthDash == std::string_view::npos) return false;
    const std::string_view year = word.substr(0, monthDash);
    if (year.empty() || !wholeNumber(year, 0, when.year) || when.year < kEarliestYear) return false;
    return wholeNumber(word.substr(monthDash + 1, dayDash - monthDash - 1), 2, when.month) &&
           wholeNumber(word.substr(dayDash + 1), 2, when.day) && when.month >= 1 && when.month <= 12 &&
           when.day >= 1 && when.day <= 31;
}

engine::LocalDateTime parseDate(const ScriptLine& line) {
    engine::LocalDateTime when;
    char extra = 0;
    if (!parseDay(line.args[0], when))
        throw ScriptError(line.number, "expected a date YYYY-MM-DD, got \"" + line.args[0] + "\"");
    if (line.args.size() == 2) {
        char colon = 0;
        if (std::sscanf(line.args[1].c_str(), "%2d%c%2d%c", &when.hour, &colon, &when.minute, &extra) != 3 ||
            colon != ':' || when.hour > 23 || when.minute > 59 || when.hour < 0 || when.minute < 0)
            throw ScriptError(line.number, "expected a time HH:MM, got \"" + line.args[1] + "\"");
    }
    return when;
}

}  // namespace

void addDeviceCommands(CommandTable& table) {
    table.add({"focus", 1, 1, "focus on|off", true, checkOnOff,
               [](Session& s, const ScriptLine& line) { s.world().setFocus(line.args[0] == "on"); }});
    table.add({"lang", 1, 1, "lang ja|en", false, checkLanguage, [](Session& s, const ScriptLine& line) {
                   s.setLanguage(line.args[0] == "ja" ? engine::Language::Japanese : engine::Language::English);
               }});
    // `parseDate` runs twice, first to report a bad argument before anything runs, then to get the
    // value. Like `lang`, this works before a start, which `focus` does not.
    table.add({"date", 1, 2, "date YYYY-MM-DD [HH:MM]", false, [](const ScriptLine& l) { parseDate(l); },
               [](Session& s, const ScriptLine& line) { s.setDate(parseDate(line)); }});
}

}  // namespace sim
