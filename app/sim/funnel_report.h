// The designer's report over many players' analytics logs: per stage and per
// hunting stage, how many players reached, started, cleared it (at the first
// try) and gave up there, how often it was started, cleared, failed, retried
// and skipped, and where the coins came from and went. Events are names
// only, so some figures are inferred (which stage an unnumbered advert event
// belongs to) and some cannot be known (how many coins a clear banked);
// `notes` says which. What it keeps is bounded (stages, players, names), so a
// damaged or hostile log costs no more memory than a real one; `notes` says
// what it left out.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/services/analytics/analytics_file.h"

namespace sim {

// How many clears took 1, 2, 3, ... attempts: the median without keeping every value.
class AttemptCounts {
public:
    static constexpr int kLargest = 4096;  // more attempts count as this many
    void add(int attempts);
    bool empty() const { return total_ == 0; }
    int total() const { return total_; }
    // The median; 0 when there are none; the mean of the middle two for an even count.
    double median() const;

private:
    std::vector<int> counts_;  // counts_[a - 1]: clears after a attempts
    int total_ = 0;
};

struct StageFigures {
    // Players (installs; a log with no envelope is one player).
    int reached = 0;      // started, cleared or skipped it, or cleared or skipped the stage before
    int playersStarted = 0;
    int playersCleared = 0;
    int firstTry = 0;     // cleared at their first start of it
    int gaveUp = 0;       // their furthest stage reached, not cleared nor skipped
    AttemptCounts attemptsToFirstClear;  // a player's starts up to and with their first clear

    // Events.
    int starts = 0;
    int clears = 0;
    int failures = 0;
    int retries = 0;
    int skipsWatched = 0;    // the skip advert was started
    int skipsNotLoaded = 0;  // the skip button met no advert
    int skipsEarned = 0;
    int tripleCoins = 0;     // triple-coin adverts that paid
    int specialOffers = 0;   // special-offer adverts started
    AttemptCounts attemptsToClear;  // starts up to and with each clear

    double clearRate() const { return starts == 0 ? 0.0 : static_cast<double>(clears) / starts; }
    double firstTryRate() const { return playersStarted == 0 ? 0.0 : static_cast<double>(firstTry) / playersStarted; }
    // The median of attemptsToClear; 0 when the stage was never cleared.
    double medianAttempts() const { return attemptsToClear.median(); }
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
    int players = 0;
    int templates = 0;  // stage templates S0, S1, ...: later stages replay them; 0 when not known
    std::map<int, StageFigures> stages;
    std::map<int, StageFigures> hunts;
    CoinFlows coins;
    int events = 0;
    int otherEvents = 0;  // names the report does not count (home buttons, trigger tags, ...)
    std::map<std::string, int> otherNames;  // those names and how often each came
    std::vector<std::string> notes;  // what the log cannot tell, and how it was handled
    // Simulated players' stages by skill profile (logs in folders named
    // "<number>-<profile>", as pawdo-sim players writes them); empty otherwise.
    std::map<std::string, std::map<int, StageFigures>> profiles;
};

// How the game shows a stage (from 1), and which template a stage past the
// last one plays: "Stage 33 (plays stage 3)".
std::string stageLabel(int stage, int templates);
std::string huntLabel(int hunt);

// Builds the report one event at a time, each with the player it belongs to,
// in the order the player logged them.
class FunnelBuilder {
public:
    static constexpr std::size_t kMostStages = 1000;    // distinct stage (and hunt) numbers kept
    static constexpr std::size_t kMostPlayers = 500000;
    static constexpr std::size_t kMostPlayerStages = 8000000;  // a player's stages, over all players
    static constexpr std::size_t kMostOtherNames = 200;

    FunnelBuilder();
    void take(std::string_view player, std::string_view name);
    void addNote(std::string note) { report_.notes.push_back(std::move(note)); }
    FunnelReport finish(int templates);

private:
    struct PlayerStage {
        std::uint16_t attempts = 0;           // starts since the last clear or skip
        std::uint16_t firstClearAttempts = 0; // 0: not cleared yet
        std::uint8_t started = 0, cleared = 0, skipped = 0;
    };
    struct Player {
        int onScreen = -1;  // the slot of the stage started last, -1 none
        std::vector<PlayerStage> stages, hunts;  // by slot
    };
    struct Slots {
        std::unordered_map<int, int> byNumber;
        std::vector<int> numbers;
    };

    bool takeUnnumbered(Player& player, std::string_view name);
    bool takeStageEvent(Player& player, std::string_view prefix, int n);
    bool takeHuntEvent(Player& player, std::string_view prefix, int n);
    PlayerStage* entry(Player& player, bool hunt, int n);
    StageFigures* figures(bool hunt, int n);
    StageFigures* onScreen(const Player& player, int fallback);
    void countPlayers(const Player& player, bool hunt);
    void addNotes();

    FunnelReport report_;
    Slots stageSlots_, huntSlots_;
    std::unordered_map<std::string, std::size_t> playerIndex_;
    std::vector<Player> players_;
    std::string lastPlayerId_;  // the player of the last event, players_[lastPlayer_]
    std::size_t lastPlayer_ = 0;
    std::size_t playerStages_ = 0;
    std::int64_t leftOutStages_ = 0, leftOutPlayers_ = 0, leftOutEntries_ = 0, lumpedNames_ = 0;
};

// The report of lines already read: lines with an envelope belong to their
// install, lines without to one player.
FunnelReport buildFunnelReport(const std::vector<engine::AnalyticsLine>& lines, int templates = 0);

// The terminal table, one section per kind of stage, then the coins and the notes.
std::string formatFunnelText(const FunnelReport& report);

// The players per stage and per hunt as JSON: {"players": n, "stages": [{"stage",
// "reached", "started", "cleared", "first_try", "gave_up", "median_attempts"}, ...],
// "hunts": [...]}, numbered as stored (from 0), the rows scripts/analytics/funnel.sql gives.
std::string formatFunnelJson(const FunnelReport& report);

// One self-contained HTML page: tables and inline SVG charts, no scripts.
std::string formatFunnelHtml(const FunnelReport& report, const std::string& title);

}  // namespace sim
