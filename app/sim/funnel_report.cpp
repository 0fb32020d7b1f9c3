#include "app/sim/funnel_report.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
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

}  // namespace

void AttemptCounts::add(int attempts) {
    const int a = std::clamp(attempts, 1, kLargest);
    if (counts_.size() < static_cast<std::size_t>(a)) counts_.resize(static_cast<std::size_t>(a));
    ++counts_[static_cast<std::size_t>(a - 1)];
    ++total_;
}

double AttemptCounts::median() const {
    if (total_ == 0) return 0.0;
    // The values at sorted positions lo and hi (equal for an odd count).
    const int lo = (total_ - 1) / 2, hi = total_ / 2;
    int seen = 0, low = 0;
    for (std::size_t i = 0; i < counts_.size(); ++i) {
        const int value = static_cast<int>(i) + 1;
        if (seen <= lo && lo < seen + counts_[i]) low = value;
        if (seen <= hi && hi < seen + counts_[i]) return (low + value) / 2.0;
        seen += counts_[i];
    }
    return low;
}

std::string stageLabel(int stage, int templates) {
    std::string text = "Stage " + std::to_string(static_cast<std::int64_t>(stage) + 1);
    if (templates > 0 && (stage >= templates || stage < 0)) {
        const int plays = ((stage % templates) + templates) % templates;
        text += " (plays stage " + std::to_string(plays + 1) + ")";
    }
    return text;
}

std::string huntLabel(int hunt) { return "Hunt " + std::to_string(static_cast<std::int64_t>(hunt) + 1); }

FunnelBuilder::FunnelBuilder() {
    report_.coins.stageClears.amountKnown = false;
    report_.coins.tripleCoins.amountKnown = false;
}

void FunnelBuilder::take(std::string_view playerId, std::string_view name) {
    ++report_.events;
    if (players_.empty() || playerId != lastPlayerId_) {  // logs hold one player's lines in a row
        auto found = playerIndex_.find(std::string(playerId));
        if (found == playerIndex_.end()) {
            if (players_.size() >= kMostPlayers) {
                ++leftOutPlayers_;
                return;
            }
            found = playerIndex_.emplace(std::string(playerId), players_.size()).first;
            players_.emplace_back();
        }
        lastPlayer_ = found->second;
        lastPlayerId_ = std::string(playerId);
    }
    Player& player = players_[lastPlayer_];
    if (takeUnnumbered(player, name)) return;
    const std::optional<NumberedName> split = splitNumber(name);
    if (split && (takeStageEvent(player, split->prefix, split->number) ||
                  takeHuntEvent(player, split->prefix, split->number)))
        return;
    if (split && split->prefix == "BuySkin") return add(report_.coins.wolves, wolfPrice(split->number, false));
    if (split && split->prefix == "LUSkin") return add(report_.coins.levels, wolfPrice(split->number, true));
    ++report_.otherEvents;
    auto other = report_.otherNames.find(std::string(name));
    if (other != report_.otherNames.end()) ++other->second;
    else if (report_.otherNames.size() < kMostOtherNames) report_.otherNames.emplace(std::string(name), 1);
    else ++lumpedNames_;
}

bool FunnelBuilder::takeUnnumbered(Player& player, std::string_view name) {
    CoinFlows& coins = report_.coins;
    StageFigures* shown = nullptr;
    if (name == "StartWatchSkipNotLoaded") {
        if ((shown = onScreen(player, -1))) ++shown->skipsNotLoaded;
    } else if (name == "Bye3") {
        if ((shown = onScreen(player, -1))) ++shown->tripleCoins;
        ++coins.tripleCoins.events;
    } else if (name == "CoinRewardMugen") add(coins.rewards, kRewardCoins);
    else if (name == "GetDR1") add(coins.daily, 10);
    else if (name == "GetDR2") add(coins.daily, 20);
    else if (name == "GetDR3") add(coins.daily, 50);
    else return false;
    return true;
}

bool FunnelBuilder::takeStageEvent(Player& player, std::string_view prefix, int n) {
    static constexpr std::string_view kStageEvents[] = {"Start", "Clear", "Fail", "Restart", "Skip",
                                                        "StartWatchSkip", "StartWatchSP"};
    if (std::find(std::begin(kStageEvents), std::end(kStageEvents), prefix) == std::end(kStageEvents)) return false;
    if (prefix == "StartWatchSkip" || prefix == "StartWatchSP") {
        if (StageFigures* shown = onScreen(player, n)) ++(prefix == "StartWatchSP" ? shown->specialOffers : shown->skipsWatched);
        return true;
    }
    StageFigures* stage = figures(false, n);
    PlayerStage* mine = stage ? entry(player, false, n) : nullptr;
    if (!mine) return true;  // left out, counted
    if (prefix == "Start") {
        player.onScreen = stageSlots_.byNumber.at(n);
        ++stage->starts;
        mine->started = 1;
        if (mine->attempts < UINT16_MAX) ++mine->attempts;
    } else if (prefix == "Clear") {
        const int attempts = std::max<int>(mine->attempts, 1);
        ++stage->clears;
        stage->attemptsToClear.add(attempts);
        if (!mine->cleared) mine->firstClearAttempts = static_cast<std::uint16_t>(attempts);
        mine->cleared = 1;
        mine->attempts = 0;
        ++report_.coins.stageClears.events;
    } else if (prefix == "Fail") {
        ++stage->failures;
    } else if (prefix == "Restart") {
        ++stage->retries;
    } else {  // Skip: the stage was passed without a clear
        ++stage->skipsEarned;
        mine->skipped = 1;
        mine->attempts = 0;
    }
    return true;
}

bool FunnelBuilder::takeHuntEvent(Player& player, std::string_view prefix, int n) {
    if (prefix != "StartH" && prefix != "ClearH" && prefix != "FailH" && prefix != "RestartH") return false;
    if (prefix == "ClearH") add(report_.coins.hunts, kHuntCoins);
    StageFigures* hunt = figures(true, n);
    PlayerStage* mine = hunt ? entry(player, true, n) : nullptr;
    if (!mine) return true;
    if (prefix == "StartH") {
        ++hunt->starts;
        mine->started = 1;
        if (mine->attempts < UINT16_MAX) ++mine->attempts;
    } else if (prefix == "ClearH") {
        const int attempts = std::max<int>(mine->attempts, 1);
        ++hunt->clears;
        hunt->attemptsToClear.add(attempts);
        if (!mine->cleared) mine->firstClearAttempts = static_cast<std::uint16_t>(attempts);
        mine->cleared = 1;
        mine->attempts = 0;
    } else if (prefix == "FailH") {
        ++hunt->failures;
    } else {
        ++hunt->retries;
    }
    return true;
}

// The report's figures for a stage number, made on first sight while fewer
// than kMostStages numbers are kept; nullptr (and counted) past that.
StageFigures* FunnelBuilder::figures(bool hunt, int n) {
    std::map<int, StageFigures>& kept = hunt ? report_.hunts : report_.stages;
    const auto found = kept.find(n);
    if (found != kept.end()) return &found->second;
    Slots& slots = hunt ? huntSlots_ : stageSlots_;
    if (kept.size() >= kMostStages) {
        ++leftOutStages_;
        return nullptr;
    }
    slots.byNumber.emplace(n, static_cast<int>(slots.numbers.size()));
    slots.numbers.push_back(n);
    return &kept[n];
}

FunnelBuilder::PlayerStage* FunnelBuilder::entry(Player& player, bool hunt, int n) {
    const std::size_t slot = static_cast<std::size_t>((hunt ? huntSlots_ : stageSlots_).byNumber.at(n));
    std::vector<PlayerStage>& mine = hunt ? player.hunts : player.stages;
    if (slot >= mine.size()) {
        if (playerStages_ + (slot + 1 - mine.size()) > kMostPlayerStages) {
            ++leftOutEntries_;
            return nullptr;
        }
        playerStages_ += slot + 1 - mine.size();
        mine.resize(slot + 1);
    }
    return &mine[slot];
}

// The stage whose screen an advert button was pressed on: the last one
// started, else (a log that begins mid-stage) the number the event carries.
StageFigures* FunnelBuilder::onScreen(const Player& player, int fallback) {
    if (player.onScreen >= 0) return figures(false, stageSlots_.numbers[static_cast<std::size_t>(player.onScreen)]);
    return figures(false, fallback);
}

void FunnelBuilder::countPlayers(const Player& player, bool hunt) {
    const std::vector<PlayerStage>& mine = hunt ? player.hunts : player.stages;
    const std::vector<int>& numbers = (hunt ? huntSlots_ : stageSlots_).numbers;
    std::vector<std::int64_t> reached;
    for (std::size_t slot = 0; slot < mine.size(); ++slot) {
        const PlayerStage& s = mine[slot];
        if (!s.started && !s.cleared && !s.skipped) continue;
        const int n = numbers[slot];
        reached.push_back(n);
        if (s.cleared || s.skipped) reached.push_back(static_cast<std::int64_t>(n) + 1);
        StageFigures& figures = (hunt ? report_.hunts : report_.stages).at(n);
        figures.playersStarted += s.started;
        figures.playersCleared += s.cleared;
        if (s.cleared) {
            figures.attemptsToFirstClear.add(s.firstClearAttempts);
            figures.firstTry += s.firstClearAttempts == 1;
        }
    }
    std::sort(reached.begin(), reached.end());
    reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
    for (std::int64_t n : reached) {
        if (n > INT32_MAX) continue;
        if (StageFigures* figures = this->figures(hunt, static_cast<int>(n))) ++figures->reached;
    }
    if (reached.empty() || reached.back() > INT32_MAX) return;
    const int furthest = static_cast<int>(reached.back());
    const auto slot = (hunt ? huntSlots_ : stageSlots_).byNumber.find(furthest);
    const bool passed = slot != (hunt ? huntSlots_ : stageSlots_).byNumber.end() &&
                        static_cast<std::size_t>(slot->second) < mine.size() &&
                        (mine[static_cast<std::size_t>(slot->second)].cleared ||
                         mine[static_cast<std::size_t>(slot->second)].skipped);
    StageFigures* figures = this->figures(hunt, furthest);
    if (!passed && figures) ++figures->gaveUp;
}

FunnelReport FunnelBuilder::finish(int templates) {
    for (const Player& player : players_) {
        countPlayers(player, false);
        countPlayers(player, true);
    }
    report_.players = static_cast<int>(players_.size());
    report_.templates = templates;
    addNotes();
    players_.clear();
    playerIndex_.clear();
    return std::move(report_);
}

void FunnelBuilder::addNotes() {
    std::vector<std::string>& notes = report_.notes;
    notes.push_back("Players are installs (the envelope's install id); a log whose lines carry no envelope "
                    "counts as one player. A player's lines are taken in the order of the logs and of their lines.");
    notes.push_back("Reached: the player started, cleared or skipped the stage, or cleared or skipped the one "
                    "before it. Gave up: the player's furthest stage reached, neither cleared nor skipped.");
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
    if (report_.stages.count(-1)) notes.push_back("Stage -1 holds advert events met before any stage start.");
    auto leftOut = [&](std::int64_t count, const std::string& what) {
        if (count > 0) notes.push_back("Left out: " + std::to_string(count) + " " + what + ".");
    };
    leftOut(leftOutStages_, "events of stage or hunt numbers past the first " + std::to_string(kMostStages) +
                                " distinct ones");
    leftOut(leftOutPlayers_, "events of players past the first " + std::to_string(kMostPlayers));
    leftOut(leftOutEntries_, "events past the report's bound of " + std::to_string(kMostPlayerStages) +
                                 " stages over all players");
    leftOut(lumpedNames_, "events of other names past the first " + std::to_string(kMostOtherNames) +
                              " distinct ones (counted as other events, not named)");
}

FunnelReport buildFunnelReport(const std::vector<engine::AnalyticsLine>& lines, int templates) {
    FunnelBuilder builder;
    for (const engine::AnalyticsLine& line : lines)
        builder.take(line.envelope ? std::string_view(line.envelope->install) : std::string_view(), line.name);
    return builder.finish(templates);
}

}  // namespace sim
