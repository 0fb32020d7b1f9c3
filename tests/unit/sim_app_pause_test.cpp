// The app loop's pause: the app is back only when every reason it went away
// for has ended, a return to a play scene waits for a tap, a tap resumes
// only from the cover, and while away a script's press or autopilot is
// refused instead of playing a game the player cannot see.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sstream>

#include "app/sim/app_pause.h"
#include "app/sim/commands.h"
#include "app/sim/runner.h"
#include "app/sim/session.h"
#include "tests/support/temp_dir.h"

namespace {

using sim::AwayReason;
using sim::PauseState;

TEST(AppPause, ComesBackOnlyWhenEveryReasonHasEnded) {
    struct Step {
        AwayReason reason;
        bool away;
        PauseState after;
    };
    struct Case {
        const char* what;
        bool playScene;
        std::vector<Step> steps;
    };
    const Case cases[] = {
        {"focus lost and back in a stage", true,
         {{AwayReason::Unfocused, true, PauseState::Away}, {AwayReason::Unfocused, false, PauseState::TapToResume}}},
        {"focus lost and back at home", false,
         {{AwayReason::Unfocused, true, PauseState::Away}, {AwayReason::Unfocused, false, PauseState::Running}}},
        {"minimised, focus back first, then restored", true,
         {{AwayReason::Unfocused, true, PauseState::Away},
          {AwayReason::Minimised, true, PauseState::Away},
          {AwayReason::Unfocused, false, PauseState::Away},
          {AwayReason::Minimised, false, PauseState::TapToResume}}},
        {"an end never started (a window that never had focus gains it)", true,
         {{AwayReason::Unfocused, false, PauseState::Running}, {AwayReason::Minimised, false, PauseState::Running}}},
        {"the same reason twice ends once", false,
         {{AwayReason::Background, true, PauseState::Away},
          {AwayReason::Background, true, PauseState::Away},
          {AwayReason::Background, false, PauseState::Running}}},
        {"away again from behind the cover", true,
         {{AwayReason::Background, true, PauseState::Away},
          {AwayReason::Background, false, PauseState::TapToResume},
          {AwayReason::Unfocused, true, PauseState::Away},
          {AwayReason::Unfocused, false, PauseState::TapToResume}}},
    };
    for (const Case& c : cases) {
        sim::AppPause pause;
        for (std::size_t i = 0; i < c.steps.size(); ++i) {
            pause.setAway(c.steps[i].reason, c.steps[i].away, c.playScene);
            EXPECT_EQ(pause.state(), c.steps[i].after) << c.what << ", step " << i;
        }
    }
}

TEST(AppPause, ATapResumesFromTheCoverAndIsTakenWhileAway) {
    sim::AppPause pause;
    EXPECT_FALSE(pause.takeTap()) << "a tap while playing goes to the game";
    pause.setAway(AwayReason::Background, true, true);
    EXPECT_TRUE(pause.takeTap()) << "a tap while away presses nothing";
    EXPECT_EQ(pause.state(), PauseState::Away);
    EXPECT_FALSE(pause.soundOn());
    pause.setAway(AwayReason::Background, false, true);
    EXPECT_FALSE(pause.takeResumed());
    EXPECT_EQ(sim::coverText(pause, engine::Language::Japanese), "タップして再開");
    EXPECT_TRUE(pause.takeTap());
    EXPECT_TRUE(pause.ticking());
    EXPECT_TRUE(pause.soundOn());
    EXPECT_EQ(sim::coverText(pause, engine::Language::English), "");
    EXPECT_TRUE(pause.takeResumed()) << "the loop restarts its frame clock once";
    EXPECT_FALSE(pause.takeResumed());
}

struct Outcome {
    int exitCode = 0;
    nlohmann::json last;
};

Outcome runScript(const std::string& script) {
    testing_support::TempDir data;
    sim::CommandTable commands;
    sim::addAllCommands(commands);
    sim::Session session(PAWDO_CONTENT_DIR, data.path());
    testing::internal::CaptureStdout();
    Outcome outcome;
    outcome.exitCode = sim::runScript(script, session, commands);
    std::istringstream printed(testing::internal::GetCapturedStdout());
    for (std::string line; std::getline(printed, line);) outcome.last = nlohmann::json::parse(line);
    return outcome;
}

TEST(AppPause, AScriptCannotPlayAnAppThatIsAway) {
    struct Case {
        const char* script;
        const char* message;
    };
    const Case cases[] = {
        {"start Home\nbackground on\npress PlayButton\n", "cannot press \"PlayButton\": the app is in the background"},
        {"start SampleScene\nbackground on\nautopilot 10\n", "autopilot: the app is paused (away)"},
        {"start SampleScene\nbackground on\nbackground off\nautopilot 10\n", "autopilot: the app is paused (tap-to-resume)"},
        {"start Home\nexpect-state before same\n", "no state remembered as \"before\""},
    };
    for (const Case& c : cases) {
        const Outcome outcome = runScript(c.script);
        EXPECT_EQ(outcome.exitCode, sim::kExpectationFailed) << c.script;
        EXPECT_EQ(outcome.last["type"], "command-failed") << c.script;
        EXPECT_NE(outcome.last["message"].get<std::string>().find(c.message), std::string::npos)
            << c.script << outcome.last;
    }
}

}  // namespace
