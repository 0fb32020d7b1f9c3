// The funnel report as a terminal table.
#include <cstdio>

#include "app/sim/funnel_report.h"

namespace sim {

namespace {

// Output past 255 characters is cut, so text of open length, such as the notes, is appended
// without this helper. The values pass through C varargs: hand over c_str() rather than a
// std::string, and match each type to its format.
std::string formatted(const char* format, auto... values) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

std::string playerTable(const std::string& title, const std::map<int, StageFigures>& stages, int templates,
                        bool hunts) {
    std::string text = title + "\n";
    text += formatted("%-28s %8s %8s %8s %9s %8s %7s\n", "", "reached", "started", "cleared", "first try",
                      "gave up", "median");
    for (const auto& [n, s] : stages) {
        if (s.reached == 0 && s.playersStarted == 0) continue;
        const std::string name = hunts ? huntLabel(n) : stageLabel(n, templates);
        text += formatted("%-28s %8d %8d %8d %9d %8d %7.1f\n", name.c_str(), s.reached, s.playersStarted,
                          s.playersCleared, s.firstTry, s.gaveUp, s.attemptsToFirstClear.median());
    }
    if (stages.empty()) text += "  (none)\n";
    return text;
}

std::string stageTable(const std::string& title, const std::map<int, StageFigures>& stages, bool hunts) {
    std::string text = title + "\n";
    text += formatted("%6s %7s %7s %7s %7s %8s %8s %7s %7s %6s %7s\n", hunts ? "hunt" : "stage", "starts", "clears", "fails",
                      "retries", "skip-ad", "skip-nl", "triple", "offers", "clear%", "median");
    for (const auto& [n, s] : stages)
        text += formatted("%6lld %7d %7d %7d %7d %8d %8d %7d %7d %5.0f%% %7.1f\n",
                          static_cast<long long>(n) + (n >= 0 ? 1 : 0), s.starts, s.clears,
                          s.failures, s.retries, s.skipsWatched, s.skipsNotLoaded, s.tripleCoins,
                          s.specialOffers, 100.0 * s.clearRate(), s.medianAttempts());
    if (stages.empty()) text += "  (none)\n";
    return text;
}

std::string flowLine(const char* name, const CoinFlow& flow) {
    // Leaves the amount out rather than print the stored 0, which would read as a flow without
    // coins.
    if (!flow.amountKnown) return formatted("  %-14s %6d events, coins not in the log\n", name, flow.events);
    // The cast is needed because %lld expects long long, and std::int64_t is a different type on
    // some platforms.
    return formatted("  %-14s %6d events, %8lld coins\n", name, flow.events, static_cast<long long>(flow.coins));
}

}  // namespace

std::string formatFunnelText(const FunnelReport& report) {
    const CoinFlows& c = report.coins;
    std::string text = formatted("%d players, %d events (%d not counted below)\n\n", report.players, report.events,
                                 report.otherEvents);
    text += playerTable("Players per stage", report.stages, report.templates, false) + "\n";
    text += playerTable("Players per hunting stage", report.hunts, report.templates, true) + "\n";
    text += stageTable("Stages (events; numbered as the game shows them)", report.stages, false) + "\n";
    text += stageTable("Hunting stages (events)", report.hunts, true) + "\n";
    text += "Coins earned\n" + flowLine("stage clears", c.stageClears) + flowLine("triple coins", c.tripleCoins) +
            flowLine("hunts", c.hunts) + flowLine("coin rewards", c.rewards) + flowLine("daily", c.daily);
    text += "Coins spent\n" + flowLine("wolves", c.wolves) + flowLine("levels", c.levels) + "\n";
    if (!report.otherNames.empty()) text += "Other events\n";
    for (const auto& [name, count] : report.otherNames) text += formatted("  %-28s %6d\n", name.c_str(), count);
    text += "\nskip-ad: skip adverts started; skip-nl: skip pressed with no advert loaded; triple: triple coins "
            "paid; offers: special-offer adverts started; median: attempts to clear (players: to their first clear)\n\nNotes\n";
    for (const std::string& note : report.notes) text += "- " + note + "\n";
    return text;
}

}  // namespace sim
