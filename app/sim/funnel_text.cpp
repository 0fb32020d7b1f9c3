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

std::string stageTable(const std::string& title, const std::map<int, StageFigures>& stages) {
    std::string text = title + "\n";
    text += formatted("%6s %7s %7s %7s %7s %8s %8s %7s %7s %6s %7s\n", "stage", "starts", "clears", "fails",
                      "retries", "skip-ad", "skip-nl", "triple", "offers", "clear%", "median");
    // Stages come in ascending number, with -1 first. The clear rate is a fraction scaled here, so
    // 3 clears of 4 starts print 75%; clears whose start is not in the log can push it past 100%.
    for (const auto& [n, s] : stages)
        text += formatted("%6d %7d %7d %7d %7d %8d %8d %7d %7d %5.0f%% %7.1f\n", n, s.starts, s.clears,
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
    std::string text = formatted("%d events (%d not counted below)\n\n", report.events, report.otherEvents);
    text += stageTable("Stages", report.stages) + "\n";
    text += stageTable("Hunting stages", report.hunts) + "\n";
    text += "Coins earned\n" + flowLine("stage clears", c.stageClears) + flowLine("triple coins", c.tripleCoins) +
            flowLine("hunts", c.hunts) + flowLine("coin rewards", c.rewards) + flowLine("daily", c.daily);
    text += "Coins spent\n" + flowLine("wolves", c.wolves) + flowLine("levels", c.levels) + "\n";
    if (!report.otherNames.empty()) text += "Other events\n";
    // A name longer than 28 characters pushes its count to the right instead of being cut to the
    // column.
    for (const auto& [name, count] : report.otherNames) text += formatted("  %-28s %6d\n", name.c_str(), count);
    text += "\nskip-ad: skip adverts started; skip-nl: skip pressed with no advert loaded; triple: triple coins "
            "paid; offers: special-offer adverts started; median: attempts to clear\n\nNotes\n";
    for (const std::string& note : report.notes) text += "- " + note + "\n";
    return text;
}

}  // namespace sim
