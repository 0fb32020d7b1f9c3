/*
 * Builds a FunnelReport by walking the log's event names once, in order. A name is first matched
 * whole against the fixed unnumbered events, then split into a prefix and a trailing number and
 * offered to the stage, hunt and purchase handlers; a name that none of them takes is tallied in
 * otherNames. The order of the lines matters, because the builder carries the last started stage
 * and running attempt counts from one event to the next. The notes come after the walk, since one
 * of them depends on what it found.
 */
#include "app/sim/funnel_report.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string_view>

namespace sim {

namespace {

constexpr int kHuntCoins = 10;
constexpr int kRewardCoins = 10;

struct NumberedName {
    std::string_view prefix;
    std::int32_t number = 0;
};

// "Clear12" -> {"Clear", 12}; names without a trailing number, or with a
// leading zero or a number past 32 bits, are not numbered names.
std::optional<NumberedName> splitNumber(std::string_view name) {
    std::size_t digits = name.size();
    while (digits > 0 && name[digits - 1] >= '0' && name[digits - 1] <= '9') --digits;
    // A name without trailing digits, or made of digits alone, gives no prefix and number: "Clear"
    // and "12" are both refused.
    if (digits == name.size() || digits == 0) return std::nullopt;
    const std::string_view number = name.substr(digits);
    if (number.size() > 1 && number[0] == '0') return std::nullopt;
    NumberedName split{name.substr(0, digits), 0};
    // The text holds digits alone, so this parse fails just when the value does not fit in 32
    // bits, as with 2147483648.
    auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), split.number);
    if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
    return split;
}

// An index outside 0 to 8 costs 0, so its event is still counted but adds no coins. Wolf 4 costs
// 50 to buy and 20 to level up.
int wolfPrice(int wolf, bool levelUp) {
    if (wolf >= 0 && wolf <= 2) return levelUp ? 10 : 20;
    if (wolf >= 3 && wolf <= 6) return levelUp ? 20 : 50;
    if (wolf >= 7 && wolf <= 8) return levelUp ? 30 : 100;
    return 0;
}

void add(CoinFlow& flow, int coins) {
    ++flow.events;
    flow.coins += coins;
}

// Walks the log in order, keeping what the names alone do not say: the
// stage on screen (the last one started) and the attempts since its last clear.
class ReportBuilder {
public:
    FunnelReport build(const std::vector<engine::AnalyticsLine>& lines) {
        report_.coins.stageClears.amountKnown = false;
        report_.coins.tripleCoins.amountKnown = false;
        for (const engine::AnalyticsLine& line : lines) take(line.name);
        report_.events = static_cast<int>(lines.size());
        addNotes();
        // A member is not moved by a plain return, hence the explicit move; it empties report_, so
        // a builder serves for one build.
        return std::move(report_);
    }

private:
    void take(std::string_view name) {
        // Whole names go first because "Bye3" and "GetDR1" end in digits and would otherwise be
        // split.
        if (takeUnnumbered(name)) return;
        const std::optional<NumberedName> split = splitNumber(name);
        if (split && takeNumbered(split->prefix, split->number)) return;
        ++report_.otherEvents;
        ++report_.otherNames[std::string(name)];
    }

    bool takeUnnumbered(std::string_view name) {
        CoinFlows& coins = report_.coins;
        if (name == "StartWatchSkipNotLoaded") ++onScreen().skipsNotLoaded;
        else if (name == "Bye3") { ++onScreen().tripleCoins; ++coins.tripleCoins.events; }
        else if (name == "CoinRewardMugen") add(coins.rewards, kRewardCoins);
        else if (name == "GetDR1") add(coins.daily, 10);
        else if (name == "GetDR2") add(coins.daily, 20);
        else if (name == "GetDR3") add(coins.daily, 50);
        else return false;
        return true;
    }

    bool takeNumbered(std::string_view prefix, int n) {
        if (takeStageEvent(prefix, n) || takeHuntEvent(prefix, n)) return true;
        if (prefix == "BuySkin") add(report_.coins.wolves, wolfPrice(n, false));
        else if (prefix == "LUSkin") add(report_.coins.levels, wolfPrice(n, true));
        else return false;
        return true;
    }

    bool takeStageEvent(std::string_view prefix, int n) {
        if (prefix == "Start") {
            onScreen_ = n;
            ++report_.stages[n].starts;
            ++attempts_[n];
        } else if (prefix == "Clear") {
            StageFigures& stage = report_.stages[n];
            ++stage.clears;
            // Start5, Fail5, Start5, Clear5 stores 2 here; a further Clear5 without a new start
            // finds 0 and stores 1.
            stage.attemptsToClear.push_back(std::max(attempts_[n], 1));
            attempts_[n] = 0;
            // Counted without add() because the event gives no amount; coins stays 0 and
            // amountKnown tells the reader why.
            ++report_.coins.stageClears.events;
        } else if (prefix == "Fail") {
            ++report_.stages[n].failures;
        } else if (prefix == "Restart") {
            ++report_.stages[n].retries;
        } else if (prefix == "StartWatchSkip") {
            // The number n is used just when no Start has been seen; otherwise the stage on screen
            // gets the count, even if n differs.
            ++onScreen(n).skipsWatched;
        } else if (prefix == "Skip") {
            ++report_.stages[n].skipsEarned;
            attempts_[n] = 0;  // the stage was passed without a clear
        } else if (prefix == "StartWatchSP") {
            ++onScreen(n).specialOffers;
        } else {
            return false;
        }
        return true;
    }

    // Hunts have their own maps, so hunt 3 and stage 3 stay apart. onScreen_ is left alone: an
    // advert event after a hunt still goes to the stage of the last Start event.
    bool takeHuntEvent(std::string_view prefix, int n) {
        if (prefix == "StartH") {
            ++report_.hunts[n].starts;
            ++huntAttempts_[n];
        } else if (prefix == "ClearH") {
            StageFigures& hunt = report_.hunts[n];
            ++hunt.clears;
            hunt.attemptsToClear.push_back(std::max(huntAttempts_[n], 1));
            huntAttempts_[n] = 0;
            add(report_.coins.hunts, kHuntCoins);
        } else if (prefix == "FailH") {
            ++report_.hunts[n].failures;
        } else if (prefix == "RestartH") {
            ++report_.hunts[n].retries;
        } else {
            return false;
        }
        return true;
    }

    // The stage whose screen an advert button was pressed on: the last one
    // started, else (a log that begins mid-stage) the number the event carries.
    StageFigures& onScreen(int fallback = -1) {
        const int stage = onScreen_ ? *onScreen_ : fallback;
        // Indexing creates a missing stage, so an unnumbered advert event before the first Start
        // opens stage -1. No logged stage can share that key, as splitNumber reads digits alone
        // and leaves a minus sign in the prefix.
        return report_.stages[stage];
    }

    void addNotes() {
        std::vector<std::string>& notes = report_.notes;
        notes.push_back("Coins banked at a stage's goal are the coins picked up, which no event carries: "
                        "stage clears and triple coins are counted, their coins are not.");
        notes.push_back("Advert buttons of the results screen (skip, triple coins, special offer) are counted "
                        "for the stage started last; the skip and special-offer events carry the normal run's "
                        "stage, which differs in mission replays and after a clear.");
        notes.push_back("Start, clear and fail events do not say whether the attempt was a normal run or a "
                        "mission replay: both count for the stage.");
        notes.push_back("Attempts to clear count the starts of a stage since its last clear (or earned skip); "
                        "a clear with no start before it in the log counts as one attempt.");
        notes.push_back("Hunting clears, coin rewards, daily rewards, wolves and level-ups are priced by the "
                        "game's fixed amounts; the practice stage logs no coins.");
        // count() looks without inserting; indexing would create the very stage being asked about.
        if (report_.stages.count(-1))
            notes.push_back("Stage -1 holds advert events met before any stage start.");
    }

    FunnelReport report_;
    std::optional<int> onScreen_;
    std::map<int, int> attempts_;
    std::map<int, int> huntAttempts_;
};

}  // namespace

// Sorts a copy, so the stored list keeps the order of the log. {4, 1, 3, 2} gives (2 + 3) / 2.0 =
// 2.5, and {3, 1, 2} gives 2.
double StageFigures::medianAttempts() const {
    if (attemptsToClear.empty()) return 0.0;
    std::vector<int> sorted = attemptsToClear;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t mid = sorted.size() / 2;
    return sorted.size() % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2.0;
}

FunnelReport buildFunnelReport(const std::vector<engine::AnalyticsLine>& lines) {
    return ReportBuilder().build(lines);
}

}  // namespace sim
