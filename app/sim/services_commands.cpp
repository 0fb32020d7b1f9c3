// expect-event, expect-no-event, notifications, expect-vibrations.
//
// Events are read back from the analytics file of the data directory, which
// outlives restarts of the app; only lines stamped since the script began
// count, so a data directory used before does not answer for this script.
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <memory>

#include "app/sim/commands.h"
#include "app/sim/output.h"
#include "engine/save/save.h"
#include "engine/services/analytics/analytics_file.h"
#include "engine/services/analytics/json_lines_analytics.h"
#include "engine/services/notifications/stored_notifications.h"
#include "engine/services/vibration/vibration.h"

namespace sim {

namespace {

// The wall-clock time the script began at: the command table is built just before it runs.
struct ScriptClock {
    // Read when the object is made, in milliseconds, to be compared with the time stamps of the
    // log lines.
    std::int64_t startedMillis = engine::wallClockMillis();
};

std::vector<std::string> eventsSince(Session& session, const ScriptClock& clock) {
    auto* analytics = dynamic_cast<engine::JsonLinesAnalytics*>(session.world().service<engine::Analytics>());
    if (!analytics) throw CommandFailed("the app does not log analytics events to a file");
    // An event's line goes to the file once the store has saved what was
    // written before it, at the end of the tick that logged it. A script
    // looks between ticks, so what its last command did (a press) is
    // committed first, as the end of the tick that ran it would be.
    session.world().store().commit();
    std::vector<engine::AnalyticsLine> lines;
    try {
        lines = engine::readAnalyticsFile(analytics->file());
    } catch (const engine::AnalyticsFileError& e) {
        throw CommandFailed(e.what());
    }
    std::vector<std::string> names;
    for (engine::AnalyticsLine& line : lines)
        if (line.time >= clock.startedMillis) names.push_back(std::move(line.name));
    return names;
}

// Makes the "actual" text of a failed expectation; an empty list gets words of its own, so the
// message is not blank.
std::string listed(const std::vector<std::string>& names) {
    if (names.empty()) return "no events";
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
}

// Serves both commands: `wanted` is true for expect-event and false for expect-no-event. The name
// must match exactly, and a mismatch is counted without stopping the script.
void expectEvent(Session& session, const ScriptLine& line, const ScriptClock& clock, bool wanted) {
    const std::vector<std::string> names = eventsSince(session, clock);
    const bool logged = std::find(names.begin(), names.end(), line.args[0]) != names.end();
    if (logged != wanted) session.expectationFailed(line, (wanted ? "event " : "no event ") + line.args[0], listed(names));
}

// The device's local time of `seconds` (since 1970, local time as if UTC), as "YYYY-MM-DD HH:MM:SS".
std::string localTimeText(std::int64_t seconds) {
    using namespace std::chrono;
    // No time zone is applied, as the seconds are local already. floor splits off whole days:
    // 90061 is day 1 with 3661 s left, "1970-01-02 01:01:01". It rounds towards the past, so the
    // rest is not negative before 1970 either.
    const sys_seconds when{std::chrono::seconds(seconds)};
    const sys_days day = floor<days>(when);
    const year_month_day date{day};
    const hh_mm_ss time{when - day};
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text;
}

void listNotifications(Session& session, const ScriptLine& line) {
    engine::World& world = session.world();
    engine::StoredNotifications* notifications = engine::storedNotifications(world);
    if (!notifications) throw CommandFailed("the app does not keep its notifications in the save database");
    // Read once, so that every dueIn is measured from the same moment; it is negative for a
    // notification whose time has passed.
    const std::int64_t now = world.device().clock.nowEpochSeconds();
    const std::vector<engine::StoredNotification> pending = notifications->pending();
    for (const engine::StoredNotification& n : pending) {
        emit({{"type", "notification"}, {"title", n.title}, {"text", n.text}, {"badge", n.badge},
              {"channel", n.channelId}, {"due", localTimeText(n.dueSeconds)}, {"dueIn", n.dueSeconds - now}});
    }
    // Compared after the listing, so that a wrong count comes with the notifications that were
    // found.
    if (line.args.size() == 1 && static_cast<int>(pending.size()) != intArg(line, 0))
        session.expectationFailed(line, line.args[0] + " pending", std::to_string(pending.size()) + " pending");
}

// COUNT is a number of vibrations, or "N+" for at least N.
struct VibrationCount {
    int count = 0;
    bool atLeast = false;
};

VibrationCount vibrationCountArg(const ScriptLine& line) {
    std::string text = line.args[1];
    const bool atLeast = !text.empty() && text.back() == '+';
    if (atLeast) text.pop_back();
    int count = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
    if (error != std::errc() || end != text.data() + text.size() || count < 0)
        throw ScriptError(line.number, "the count must be a number of 0 or more, or one followed by +");
    return {count, atLeast};
}

void expectVibrations(Session& session, const ScriptLine& line) {
    auto* vibration = session.world().service<engine::Vibration>();
    if (!vibration) throw CommandFailed("the app has no vibration service");
    const VibrationCount wanted = vibrationCountArg(line);
    const int count = vibration->count(line.args[0]);
    if (wanted.atLeast ? count >= wanted.count : count == wanted.count) return;
    session.expectationFailed(line, line.args[1] + " vibrations " + line.args[0],
                              std::to_string(count) + " (" + std::to_string(vibration->total()) + " of every kind)");
}

}  // namespace

void addServicesCommands(CommandTable& table) {
    auto clock = std::make_shared<const ScriptClock>();
    table.add({"expect-event", 1, 1, "expect-event NAME", true, nullptr,
               [clock](Session& s, const ScriptLine& line) { expectEvent(s, line, *clock, true); }});
    table.add({"expect-no-event", 1, 1, "expect-no-event NAME", true, nullptr,
               [clock](Session& s, const ScriptLine& line) { expectEvent(s, line, *clock, false); }});
    table.add({"notifications", 0, 1, "notifications [COUNT]", true,
               [](const ScriptLine& l) {
                   if (l.args.size() == 1 && intArg(l, 0) < 0)
                       throw ScriptError(l.number, "the count must not be negative");
               },
               listNotifications});
    table.add({"expect-vibrations", 2, 2, "expect-vibrations NAME COUNT|N+", true,
               [](const ScriptLine& l) { vibrationCountArg(l); }, expectVibrations});
}

}  // namespace sim
