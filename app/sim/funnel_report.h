// The designer's report over an analytics log: per stage and per hunting
// stage, how often it was started, cleared, failed, retried and skipped, and
// where the coins came from and went. Events are names only, so some figures
// are inferred (which stage an unnumbered advert event belongs to) and some
// cannot be known (how many coins a clear banked); `notes` says which.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/services/analytics/analytics_file.h"

namespace sim {

struct StageFigures {
    int starts = 0;
    int clears = 0;
    int failures = 0;
    int retries = 0;
    int skipsWatched = 0;    // the skip advert was started
    int skipsNotLoaded = 0;  // the skip button met no advert
    int skipsEarned = 0;
    int tripleCoins = 0;     // triple-coin adverts that paid
    int specialOffers = 0;   // special-offer adverts started
    std::vector<int> attemptsToClear;  // starts up to and with each clear

    double clearRate() const { return starts == 0 ? 0.0 : static_cast<double>(clears) / starts; }
    // The median of attemptsToClear; 0 when the stage was never cleared.
    double medianAttempts() const;
};

// A flow of coins: how many events, and the coins when the event tells them.
struct CoinFlow {
    int events = 0;
    std::int64_t coins = 0;
    bool amountKnown = true;  // false: the log says it happened, not how much
};

struct CoinFlows {
    CoinFlow stageClears;   // the coins picked up: not in the log
    CoinFlow tripleCoins;   // twice the coins picked up: not in the log
    CoinFlow hunts;         // 10 a hunting clear
    CoinFlow rewards;       // 10 a coin-reward advert
    CoinFlow daily;         // 10, 20 or 50 by the choice
    CoinFlow wolves;        // purchase price by the wolf's group
    CoinFlow levels;        // level-up price by the wolf's group
};

struct FunnelReport {
    std::map<int, StageFigures> stages;
    std::map<int, StageFigures> hunts;
    CoinFlows coins;
    int events = 0;
    int otherEvents = 0;  // names the report does not count (home buttons, trigger tags, ...)
    std::map<std::string, int> otherNames;  // those names and how often each came
    std::vector<std::string> notes;  // what the log cannot tell, and how it was handled
};

FunnelReport buildFunnelReport(const std::vector<engine::AnalyticsLine>& lines);

// The terminal table, one section per kind of stage, then the coins and the notes.
std::string formatFunnelText(const FunnelReport& report);

// One self-contained HTML page: tables and inline SVG charts, no scripts.
std::string formatFunnelHtml(const FunnelReport& report, const std::string& title);

}  // namespace sim
