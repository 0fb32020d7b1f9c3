#include "soak_chain.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>

#include "app/sim/autopilot.h"
#include "engine/save/save.h"
#include "engine/services/analytics/analytics_file.h"
#include "game/core/save_keys.h"
#include "game/core/stage_advance.h"
#include "game/core/scene_names.h"
#include "game/game_world.h"
#include "soak_hands.h"

namespace soak {

namespace {

// Long enough for any stage; a stage is meant to be cleared in well under a minute.
constexpr std::int64_t kAttemptSteps = 6000;
// The longest wait for an end screen to offer a button: past the longest
// advert the soak draws and the panels' animations.
constexpr float kSettleSeconds = 20;
// After a press that starts no new attempt, the screen is looked at again
// once this has passed, the game is uncovered and no fade is going out.
constexpr float kLookAgainSeconds = 0.5f;
// Presses on one end screen before the soak calls it stuck.
constexpr int kPressesPerScreen = 12;
// The stage screen's button back to the home screen is there throughout
// play: it is no way on to the next attempt.
constexpr std::string_view kAlwaysThere = "HomeButton";

std::vector<WorkingButton> waysOn(engine::World& world) {
    std::vector<WorkingButton> buttons = workingButtons(world);
    std::erase_if(buttons, [](const WorkingButton& b) { return b.name == kAlwaysThere; });
    return buttons;
}

std::string names(const std::vector<WorkingButton>& buttons) {
    std::string text;
    for (const WorkingButton& b : buttons) text += (text.empty() ? "" : " ") + b.name;
    return text.empty() ? "none" : text;
}

float uniform(std::mt19937& random, float low, float high) {
    return std::uniform_real_distribution<float>(low, high)(random);
}

bool chance(std::mt19937& random, float p) { return uniform(random, 0, 1) < p; }

class Chain {
public:
    Chain(const ChainPlace& place, const ChainSetup& setup, std::mt19937& random)
        : place_(place), setup_(setup), random_(random), hands_(random, setup.earlyCloseChance) {}

    ChainReport play() {
        openApp();
        for (int attempt = 1; attempt <= place_.attempts; ++attempt)
            if (!playAttempt(attempt) || attempt == place_.attempts || !startNextAttempt(attempt)) break;
        report_.advertsClosed = hands_.advertsClosed();
        report_.earlyCloses = hands_.earlyCloses();
        if (hands_.lowestCoins() < 0)
            report_.problems.push_back(describe(setup_) + ": coins went down to " + std::to_string(hands_.lowestCoins()));
        return report_;
    }

private:
    // The app on a fresh save: the first scene (first-run set-up), then the
    // chain's keys, then the stage, whose scene start runs on the first tick.
    void openApp() {
        keepAnalytics(place_.dataDir);
        std::filesystem::remove_all(place_.dataDir);
        world_ = game::makeGameWorld({place_.contentDir, place_.dataDir, place_.seed, engine::Language::English});
        engine::adSimulator(*world_)->settings() = setup_.ads;
        world_->addSceneListener([this](const std::string&) { ++loads_; });
        world_->loadScene(game::scenes::First);
        world_->runSceneStarts();
        writeKeys(world_->store());
        world_->loadScene(game::scenes::SampleScene);
    }

    void writeKeys(engine::SaveStore& store) {
        namespace keys = game::keys;
        store.writeInt(keys::Now, setup_.missionReplay ? setup_.stage + 1 : setup_.stage);
        store.writeInt(keys::PorM, setup_.missionReplay ? 1 : 0);
        store.writeInt(keys::Mission, setup_.stage);
        store.writeInt(keys::Reload, setup_.reload);
        store.writeInt(keys::Coins, setup_.coins);
        if (setup_.exhausted) store.writeInt(keys::wolfKey(keys::Life, store.readInt(keys::Skin)), 1);
        store.commit();
    }

    // The autopilot plays; the attempt must end on a screen with a way on.
    bool playAttempt(int attempt) {
        ++report_.attempts;
        playedStage_ = game::playedStage(world_->store());
        const auto countAdverts = [this](const sim::AutopilotNote& note) {
            if (note.event == "advert") ++report_.advertsDuringPlay;
        };
        sim::Autopilot autopilot(*world_, countAdverts,
                                 [this](const engine::ShownAdvert& a) { return hands_.closesNow(a); });
        const sim::AutopilotResult result = autopilot.run(kAttemptSteps);
        hands_.watchCoins(*world_);
        lastResult_ = result.result;
        if (result.result == "clear") ++report_.clears;
        else if (result.result == "fail") ++report_.fails;
        else return problem(attempt, "the attempt did not end: " + result.result + " after " +
                                         std::to_string(result.steps) + " steps");
        hands_.wait(*world_, kSettleSeconds, [this] { return !world_->isCovered() && !waysOn(*world_).empty(); });
        if (waysOn(*world_).empty()) return problem(attempt, "no working button on the end screen");
        return true;
    }

    // Presses ways on, drawn at random and each at most once on a screen
    // that stays the same, until one loads the stage scene again.
    bool startNextAttempt(int attempt) {
        std::vector<std::string> tried;
        for (int press = 0; press < kPressesPerScreen; ++press) {
            std::vector<WorkingButton> buttons = waysOn(*world_);
            if (buttons.empty()) return problem(attempt, "no working button after pressing " + tried.back());
            std::vector<WorkingButton> untried = buttons;
            std::erase_if(untried, [&](const WorkingButton& b) {
                return std::find(tried.begin(), tried.end(), b.name) != tried.end();
            });
            if (untried.empty()) return problem(attempt, "no button leads on: pressed " + names(buttons));
            const WorkingButton& chosen = untried[std::uniform_int_distribution<std::size_t>(0, untried.size() - 1)(random_)];
            tried.push_back(chosen.name);
            ++report_.presses;
            const int loadsBefore = loads_;
            if (!hands_.press(*world_, chosen)) return problem(attempt, "the touch on " + chosen.name + " pressed nothing");
            if (waitAfterPress(loadsBefore)) {
                if (world_->sceneName() == game::scenes::SampleScene) return true;
                return false;  // a way out of the stage screen ends the chain
            }
            if (waysOn(*world_).size() != buttons.size()) tried.clear();  // another screen
        }
        return problem(attempt, "no new attempt after " + std::to_string(kPressesPerScreen) + " presses");
    }

    // True once a scene has loaded; false when the screen settled without one.
    bool waitAfterPress(int loadsBefore) {
        float waited = 0;
        hands_.wait(*world_, kSettleSeconds, [&] {
            waited += engine::Time::kPhysicsStep;
            if (loads_ != loadsBefore) return true;
            const bool settled = !world_->isCovered() && world_->fader().phase() != engine::SceneFader::Phase::FadingOut;
            return waited > kLookAgainSeconds && settled && !waysOn(*world_).empty();
        });
        return loads_ != loadsBefore;
    }

    bool problem(int attempt, const std::string& what) {
        std::ostringstream line;
        line << describe(setup_) << ", attempt " << attempt << " on S" << playedStage_ << " ("
             << (lastResult_.empty() ? "-" : lastResult_) << "): " << what << "; shown buttons: " << names(workingButtons(*world_));
        report_.problems.push_back(line.str());
        return false;
    }

    const ChainPlace& place_;
    const ChainSetup& setup_;
    std::mt19937& random_;
    Hands hands_;
    ChainReport report_;
    std::string lastResult_;
    std::int32_t playedStage_ = 0;
    int loads_ = 0;
    std::unique_ptr<engine::World> world_;  // last: it goes first, before what its listeners write into
};

}  // namespace

ChainSetup drawSetup(std::int32_t stage, std::mt19937& random) {
    ChainSetup setup;
    setup.stage = stage;
    setup.missionReplay = chance(random, 0.25f);
    setup.reload = std::uniform_int_distribution<std::int32_t>(0, 3)(random);
    setup.exhausted = chance(random, 0.2f);
    setup.coins = chance(random, 0.5f) ? 0 : std::uniform_int_distribution<std::int32_t>(1, 500)(random);
    setup.ads.fill = chance(random, 0.7f);
    setup.ads.loadDelaySeconds = chance(random, 0.2f) ? 0 : uniform(random, 0, 4);
    setup.ads.lengthSeconds = chance(random, 0.2f) ? 0 : uniform(random, 0, 8);
    setup.earlyCloseChance = chance(random, 0.3f) ? 0 : uniform(random, 0, 1);
    return setup;
}

std::string describe(const ChainSetup& setup) {
    std::ostringstream text;
    text << "S" << setup.stage << (setup.missionReplay ? " as a mission" : "") << " (Reload " << setup.reload
         << (setup.exhausted ? ", life 1" : "") << ", coins " << setup.coins << "; ads fill "
         << (setup.ads.fill ? "on" : "off") << ", delay " << setup.ads.loadDelaySeconds << " s, length "
         << setup.ads.lengthSeconds << " s, early closes " << std::lround(setup.earlyCloseChance * 100) << "%)";
    return text.str();
}

ChainReport playChain(const ChainPlace& place, const ChainSetup& setup, std::mt19937& random) {
    return Chain(place, setup, random).play();
}

void keepAnalytics(const std::filesystem::path& dataDir) {
    const std::filesystem::path log = dataDir / engine::kAnalyticsFileName;
    // An empty log (a run cut short before its first event) has nothing to
    // keep; copying it would report a failed write.
    if (!std::filesystem::exists(log) || std::filesystem::file_size(log) == 0) return;
    std::ifstream in(log, std::ios::binary);
    std::ofstream out(dataDir.parent_path() / engine::kAnalyticsFileName, std::ios::binary | std::ios::app);
    out << in.rdbuf();
    if (!out) throw std::runtime_error("cannot keep the analytics log of " + dataDir.string());
}

}  // namespace soak
