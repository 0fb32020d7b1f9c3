// focus, lang, date: the device facts a script sets.
#include <cstdio>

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

engine::LocalDateTime parseDate(const ScriptLine& line) {
    engine::LocalDateTime when;
    char dash1 = 0, dash2 = 0, extra = 0;
    // The last `%c` is there to find nothing: exactly five conversions mean the text ended after
    // the day, and a sixth means something trails it.
    if (std::sscanf(line.args[0].c_str(), "%4d%c%2d%c%2d%c", &when.year, &dash1, &when.month, &dash2, &when.day,
                    &extra) != 5 ||
        dash1 != '-' || dash2 != '-' || when.month < 1 || when.month > 12 || when.day < 1 || when.day > 31)
        throw ScriptError(line.number, "expected a date YYYY-MM-DD, got \"" + line.args[0] + "\"");
    // Without a time argument, hour and minute keep the values `LocalDateTime` starts with.
    if (line.args.size() == 2) {
        char colon = 0;
        // The same trick with three conversions: "12:30" passes, "12:30:00" fills `extra` and is
        // refused.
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
