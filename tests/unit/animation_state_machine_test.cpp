// Animator state machines driven through the world's frames: transitions on
// bool, integer and trigger conditions, triggers consumed by the transition
// they fire, exit times on clips that play once and on loops, any-state
// transitions, clip names and normalized time, and what hiding does.
#include <functional>

#include <gtest/gtest.h>

#include "tests/unit/animation_test_world.h"

namespace {

using animation_testing::AnimationWorld;
using engine::Animator;

// The order of Start's transitions decides the outcome, since several can hold at once: n = 3 also
// satisfies the last one, "not 0", which catches the values the earlier ones reject. None of the
// target states has a way out, so an animator that has left Start shows for good which transition
// it took.
constexpr const char* kCases = R"({
  "parameters": [
    { "name": "b", "type": "bool" },
    { "name": "n", "type": "int" },
    { "name": "t", "type": "trigger" }
  ],
  "layers": [ { "states": [
    { "clip": "Start", "length": 1, "loop": true, "transitions": [
      { "to": "ByBool", "when": [ { "param": "b", "equals": true } ] },
      { "to": "ByTrigger", "when": [ { "param": "t" } ] },
      { "to": "IntIs3", "when": [ { "param": "n", "equals": 3 } ] },
      { "to": "IntAbove5", "when": [ { "param": "n", "greater": 5 } ] },
      { "to": "IntBelowMinus1", "when": [ { "param": "n", "less": -1 } ] },
      { "to": "IntNotZero", "when": [ { "param": "n", "notEquals": 0 } ] }
    ] },
    { "clip": "ByBool", "length": 1 },
    { "clip": "ByTrigger", "length": 1 },
    { "clip": "IntIs3", "length": 1 },
    { "clip": "IntAbove5", "length": 1 },
    { "clip": "IntBelowMinus1", "length": 1 },
    { "clip": "IntNotZero", "length": 1 }
  ] } ]
})";

TEST(AnimatorTransitions, ConditionsOnBoolsIntegersAndTriggersPickTheFirstTransitionThatHolds) {
    AnimationWorld w;
    w.writeController("Cases", kCases);
    struct Case {
        const char* what;
        std::function<void(Animator&)> set;
        const char* clip;
    };
    const Case cases[] = {
        {"nothing set", [](Animator&) {}, "Start"},
        {"bool set false", [](Animator& a) { a.SetBool("b", false); }, "Start"},
        {"bool set true", [](Animator& a) { a.SetBool("b", true); }, "ByBool"},
        {"trigger", [](Animator& a) { a.SetTrigger("t"); }, "ByTrigger"},
        {"int equals 3", [](Animator& a) { a.SetInteger("n", 3); }, "IntIs3"},
        {"int 6 is greater than 5", [](Animator& a) { a.SetInteger("n", 6); }, "IntAbove5"},
        {"int 5 is not greater than 5", [](Animator& a) { a.SetInteger("n", 5); }, "IntNotZero"},
        {"int -2 is less than -1", [](Animator& a) { a.SetInteger("n", -2); }, "IntBelowMinus1"},
        {"int -1 is not less than -1", [](Animator& a) { a.SetInteger("n", -1); }, "IntNotZero"},
        {"int set back to 0", [](Animator& a) { a.SetInteger("n", 7); a.SetInteger("n", 0); }, "Start"},
        {"bool and int: the earlier transition wins", [](Animator& a) { a.SetInteger("n", 3); a.SetBool("b", true); }, "ByBool"},
    };
    // The cases share one world, and animators from earlier rounds keep updating in it. That is
    // harmless to the result because each animator holds its own parameters and state.
    for (const Case& c : cases) {
        Animator& animator = w.animator("Cases", c.what);
        EXPECT_EQ(animator.currentClipName(0), "Start") << c.what;
        c.set(animator);
        // One update is enough, as these transitions have no exit time to wait for. For n = 5 it
        // rejects "equals 3", "greater than 5" and "less than -1" in turn and takes "not 0". For 7
        // then 0 it sees only the 0, as setting a parameter does not itself move the state.
        w.run(1);
        EXPECT_EQ(animator.currentClipName(0), c.clip) << c.what;
    }
}

TEST(AnimatorTransitions, ParametersStartAtTheirDefaultsAndReadBackWhatWasSet) {
    AnimationWorld w;
    // Start is left when "on" is false, so an animator that ignored the default of true would be
    // in Off after its first update.
    w.writeController("Defaults", R"({
      "parameters": [ { "name": "on", "type": "bool", "default": true }, { "name": "level", "type": "int", "default": 4 } ],
      "layers": [ { "states": [
        { "clip": "Start", "length": 1, "transitions": [ { "to": "Off", "when": [ { "param": "on", "equals": false } ] } ] },
        { "clip": "Off", "length": 1 } ] } ] })");
    Animator& animator = w.animator("Defaults");
    // Defaults can be read before the first update.
    EXPECT_TRUE(animator.GetBool("on"));
    EXPECT_EQ(animator.GetInteger("level"), 4);
    animator.SetInteger("level", -9);
    EXPECT_EQ(animator.GetInteger("level"), -9);
    w.run(3);
    EXPECT_EQ(animator.currentClipName(), "Start") << "a bool that defaults to true holds the state";
    animator.SetBool("on", false);
    EXPECT_FALSE(animator.GetBool("on"));
    w.run(1);
    EXPECT_EQ(animator.currentClipName(), "Off");
}

// The two ways differ on purpose. A to B needs the trigger and "ready", so a trigger can be left
// waiting; B to A needs the trigger alone, so one that outlived its transition would send the
// animator straight back.
constexpr const char* kPingPong = R"({
  "parameters": [ { "name": "t", "type": "trigger" }, { "name": "ready", "type": "bool" } ],
  "layers": [ { "states": [
    { "clip": "A", "length": 1, "loop": true, "transitions": [
      { "to": "B", "when": [ { "param": "t" }, { "param": "ready", "equals": true } ] } ] },
    { "clip": "B", "length": 1, "loop": true, "transitions": [
      { "to": "A", "when": [ { "param": "t" } ] } ] }
  ] } ]
})";

TEST(AnimatorTriggers, ATriggerFiresOneTransitionAndIsThenUsedUp) {
    AnimationWorld w;
    w.writeController("PingPong", kPingPong);
    Animator& animator = w.animator("PingPong");
    animator.SetBool("ready", true);
    animator.SetTrigger("t");
    w.run(1);
    EXPECT_EQ(animator.currentClipName(), "B");
    // Several more updates, since a trigger left set could fire the way back in any of them and
    // not just in the first.
    w.run(5);
    EXPECT_EQ(animator.currentClipName(), "B") << "the trigger was consumed by A -> B, so B -> A must not fire";
    animator.SetTrigger("t");
    w.run(1);
    EXPECT_EQ(animator.currentClipName(), "A");
    w.run(5);
    EXPECT_EQ(animator.currentClipName(), "A");
}

TEST(AnimatorTriggers, ATriggerWaitsForItsTransitionUnlessReset) {
    AnimationWorld w;
    w.writeController("PingPong", kPingPong);
    Animator& waiting = w.animator("PingPong", "waiting");
    waiting.SetTrigger("t");
    // A transition fires only when all its conditions hold, and one that fails on "ready" must
    // leave the trigger set. Ten updates go by without using it up.
    w.run(10);
    EXPECT_EQ(waiting.currentClipName(), "A") << "A -> B also needs ready";
    waiting.SetBool("ready", true);
    w.run(1);
    EXPECT_EQ(waiting.currentClipName(), "B") << "the trigger stayed set until a transition used it";

    Animator& reset = w.animator("PingPong", "reset");
    reset.SetTrigger("t");
    // Here "ready" becomes true only after the reset, so the trigger is the one condition still
    // missing when the updates run.
    reset.ResetTrigger("t");
    reset.SetBool("ready", true);
    w.run(5);
    EXPECT_EQ(reset.currentClipName(), "A");
}

// Exit times count in clip lengths, not seconds: 1 on a clip of 0.5 s means 0.5 s after it was
// entered. The states form a chain covering an exit without conditions, an exit that also needs a
// bool on a clip that holds its end, and the same on a loop. "go" must be true to enter Loop and
// false to leave it.
constexpr const char* kTimed = R"({
  "parameters": [ { "name": "go", "type": "bool" } ],
  "layers": [ { "states": [
    { "clip": "Once", "length": 0.5, "transitions": [
      { "to": "Waiting", "exitTime": 1 } ] },
    { "clip": "Waiting", "length": 0.5, "transitions": [
      { "to": "Loop", "exitTime": 1, "when": [ { "param": "go", "equals": true } ] } ] },
    { "clip": "Loop", "length": 1, "loop": true, "transitions": [
      { "to": "Done", "exitTime": 1, "when": [ { "param": "go", "equals": false } ] } ] },
    { "clip": "Done", "length": 1 }
  ] } ]
})";

TEST(AnimatorExitTime, AClipThatPlaysOnceLeavesAtItsEndOrAsSoonAsTheConditionHoldsAfterIt) {
    AnimationWorld w;
    w.writeController("Timed", kTimed);
    Animator& animator = w.animator("Timed");
    // At 0.4 s the clip has not reached its end at 0.5 s. The next two updates pass it at 0.6 s,
    // so the checks do not depend on how five steps of 0.1 round.
    w.run(4, 0.1f);
    EXPECT_EQ(animator.currentClipName(), "Once");
    w.run(2, 0.1f);
    EXPECT_EQ(animator.currentClipName(), "Waiting");
    // A full second in a clip of half that length: the exit time is long past, but the time stays
    // at 1 and the state stays put while "go" is false.
    w.run(10, 0.1f);
    EXPECT_EQ(animator.currentClipName(), "Waiting") << "its exit also needs go";
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 1.0f) << "a clip that plays once holds its last frame";
    animator.SetBool("go", true);
    w.run(1, 0.1f);
    EXPECT_EQ(animator.currentClipName(), "Loop") << "past its exit time the transition fires as soon as it may";
}

TEST(AnimatorExitTime, ALoopLeavesOnlyWhenACycleEnds) {
    AnimationWorld w;
    w.writeController("Timed", kTimed);
    Animator& animator = w.animator("Timed");
    // Set up front so that Waiting leaves at its own end, which makes the moment Loop is entered
    // known.
    animator.SetBool("go", true);
    w.run(4, 0.25f);  // Once ends at 0.5 s, Waiting at 1.0 s
    ASSERT_EQ(animator.currentClipName(), "Loop");
    w.run(5, 0.25f);  // 1.25 s into the loop
    animator.SetBool("go", false);
    // 1.25 s + 0.5 s = 1.75 s, still inside the second cycle, hence 0.75. The exit at the end of
    // the first cycle was passed while "go" was true, and it may not be made up for in mid-cycle.
    // Steps of 0.25 are exact in floating point, so the next update lands right on the cycle's end
    // at 2 s.
    w.run(2, 0.25f);
    EXPECT_EQ(animator.currentClipName(), "Loop") << "the condition came in mid-cycle";
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.75f);
    w.run(1, 0.25f);
    EXPECT_EQ(animator.currentClipName(), "Done") << "the cycle ended at 2 s";
}

// "Never" is reached only if A's own transition on "hit" is taken ahead of the any-state one, so
// its name showing up would give a wrong order away. Of the two any-state transitions, only the
// one on "again" may re-enter the state that is already playing.
constexpr const char* kAnyState = R"({
  "parameters": [ { "name": "hit", "type": "bool" }, { "name": "toB", "type": "bool" }, { "name": "again", "type": "trigger" } ],
  "layers": [ {
    "states": [
      { "clip": "A", "length": 1, "loop": true, "transitions": [
        { "to": "B", "when": [ { "param": "toB", "equals": true } ] },
        { "to": "Never", "when": [ { "param": "hit", "equals": true } ] } ] },
      { "clip": "B", "length": 1, "loop": true },
      { "clip": "Hit", "length": 1, "transitions": [
        { "to": "A", "exitTime": 1, "when": [ { "param": "hit", "equals": false } ] } ] },
      { "clip": "Restart", "length": 1 },
      { "clip": "Never", "length": 1 }
    ],
    "anyState": [
      { "to": "Hit", "when": [ { "param": "hit", "equals": true } ] },
      { "to": "Restart", "when": [ { "param": "again" } ], "toSelf": true }
    ]
  } ]
})";

TEST(AnimatorAnyState, FiresFromEveryStateBeforeTheStatesOwnTransitions) {
    AnimationWorld w;
    w.writeController("AnyState", kAnyState);
    Animator& fromA = w.animator("AnyState", "fromA");
    Animator& fromB = w.animator("AnyState", "fromB");
    // Moves one animator out of the first state beforehand. B has no transitions of its own, so
    // leaving it can only be the work of the any-state list.
    fromB.SetBool("toB", true);
    w.run(1);
    ASSERT_EQ(fromB.currentClipName(), "B");
    fromA.SetBool("hit", true);
    fromB.SetBool("hit", true);
    w.run(1);
    EXPECT_EQ(fromA.currentClipName(), "Hit") << "A's own transition on hit comes second";
    EXPECT_EQ(fromB.currentClipName(), "Hit");
}

TEST(AnimatorAnyState, DoesNotRestartThePlayingStateUnlessAllowedTo) {
    AnimationWorld w;
    w.writeController("AnyState", kAnyState);
    Animator& animator = w.animator("AnyState");
    animator.SetBool("hit", true);
    // This update enters Hit at time 0, and the five after it bring the one-second clip to 0.5.
    // Restarting on every update while "hit" holds would keep the time at 0. The tolerance allows
    // for 0.1 having no exact floating-point value.
    w.run(1, 0.1f);
    w.run(5, 0.1f);
    EXPECT_EQ(animator.currentClipName(), "Hit");
    EXPECT_NEAR(animator.normalizedTime(), 0.5f, 1e-4f) << "hit still holds, yet Hit went on playing";
    // Must be cleared before the clip ends: Hit's exit requires it, and while it is true the
    // any-state transition would send the animator back from A.
    animator.SetBool("hit", false);
    // Six more steps bring Hit to 1.1 s, just past its exit time.
    w.run(6, 0.1f);
    EXPECT_EQ(animator.currentClipName(), "A");

    animator.SetTrigger("again");
    w.run(1, 0.1f);
    ASSERT_EQ(animator.currentClipName(), "Restart");
    w.run(5, 0.1f);
    // Half a second into Restart the trigger is set again. The clip name is the same before and
    // after, so only the time falling back from 0.5 to 0 shows the restart.
    animator.SetTrigger("again");
    w.run(1, 0.1f);
    EXPECT_EQ(animator.currentClipName(), "Restart");
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.0f) << "toSelf lets it start the state over";
}

TEST(AnimatorClips, NormalizedTimeWrapsOnLoopsHoldsAtTheEndOtherwiseAndFollowsTheTimeScale) {
    AnimationWorld w;
    w.writeController("Clips", R"({
      "parameters": [],
      "layers": [
        { "states": [ { "clip": "Walk", "length": 1, "loop": true } ] },
        { "states": [ { "clip": "Wave", "length": 2 } ] } ] })");
    Animator& animator = w.animator("Clips");
    ASSERT_EQ(animator.layerCount(), 2u);
    EXPECT_EQ(animator.currentClipName(0), "Walk");
    EXPECT_EQ(animator.currentClipName(1), "Wave");
    EXPECT_FLOAT_EQ(animator.normalizedTime(0), 0.0f);
    // Without a transition, the first update already advances the clip, so five steps make 1.25 s:
    // 0.25 into the second cycle of Walk, and 1.25 / 2 = 0.625 of Wave.
    w.run(5, 0.25f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(0), 0.25f) << "1.25 s into a 1 s loop";
    EXPECT_FLOAT_EQ(animator.normalizedTime(1), 0.625f);
    // At 2.25 s Walk is again a quarter into a cycle, while Wave, 2 s long, is held at 1.
    w.run(4, 0.25f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(0), 0.25f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(1), 1.0f) << "a clip that plays once stops at its end";

    w.world->time().timeScale = 0.5f;
    // The step is scaled before it is added: 0.25 * 0.5 = 0.125, which takes Walk from 0.25 to
    // 0.375.
    w.run(1, 0.25f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(0), 0.375f);
    w.world->time().timeScale = 0.0f;
    w.run(3, 0.25f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(0), 0.375f) << "a time scale of 0 freezes animators";
}

TEST(AnimatorClips, ADisabledAnimatorStandsStill) {
    AnimationWorld w;
    w.writeController("Clips", R"({ "parameters": [], "layers": [ { "states": [ { "clip": "Walk", "length": 1, "loop": true } ] } ] })");
    Animator& animator = w.animator("Clips");
    w.run(1, 0.25f);
    animator.setEnabled(false);
    // The half second spent disabled is not made up for later: after enabling, one step goes from
    // 0.25 to 0.5.
    w.run(2, 0.25f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.25f);
    animator.setEnabled(true);
    w.run(1, 0.25f);
    EXPECT_FLOAT_EQ(animator.normalizedTime(), 0.5f);
}

TEST(AnimatorClips, HidingRewindsToTheFirstStateAndDefaultsButKeepsWhatIsSetWhileHidden) {
    AnimationWorld w;
    w.writeController("Cases", kCases);
    Animator& animator = w.animator("Cases");
    animator.SetBool("b", true);
    animator.SetInteger("n", 3);
    w.run(3);
    ASSERT_EQ(animator.currentClipName(), "ByBool");
    // Hiding takes effect at once: the state and both parameters are back at their start with no
    // update in between.
    animator.object().setShown(false);
    EXPECT_EQ(animator.currentClipName(), "Start");
    EXPECT_FALSE(animator.GetBool("b"));
    EXPECT_EQ(animator.GetInteger("n"), 0);
    // Set after the rewind, so it survives until the object is shown. "b" has to be back at false
    // for this to work, as its transition comes before the one on n = 3 and would lead to ByBool
    // again.
    animator.SetInteger("n", 3);
    w.run(2);
    EXPECT_EQ(animator.currentClipName(), "Start") << "no updates while hidden";
    animator.object().setShown(true);
    w.run(1);
    EXPECT_EQ(animator.currentClipName(), "IntIs3");
}

TEST(AnimatorParameters, UnknownNamesAndWrongTypesAreIgnoredWithOneDebugLineEach) {
    AnimationWorld w;
    w.writeController("Cases", kCases);
    Animator& animator = w.animator("Cases", "Panel");
    animator.SetBool("nope", true);
    // Two sets and the read below all use the unknown name, yet the log is expected to hold a
    // single line for it. A read of an unknown bool gives false.
    animator.SetBool("nope", true);
    EXPECT_FALSE(animator.GetBool("nope"));
    // Three mismatches, one for each type of parameter. Had any of them taken effect, the update
    // would have left Start: "b" for ByBool, a non-zero "n" for one of the integer states, "t" for
    // ByTrigger.
    animator.SetInteger("b", 1);
    animator.SetTrigger("n");
    animator.SetBool("t", true);
    w.run(1);
    EXPECT_EQ(animator.currentClipName(), "Start") << "nothing was set";
    EXPECT_FALSE(animator.GetBool("b"));
    EXPECT_EQ(animator.GetInteger("n"), 0);
    const engine::DebugLog& log = w.world->log();
    // The full text is compared, so the controller, the object and both types must be named in the
    // line. Only the repeated name is counted; the others are checked for presence.
    EXPECT_EQ(log.count("Animator: no parameter \"nope\" (controller \"Cases\", object \"Panel\")"), 1u);
    EXPECT_TRUE(log.contains("Animator: parameter \"b\" is a bool, not an integer (controller \"Cases\", object \"Panel\")"));
    EXPECT_TRUE(log.contains("Animator: parameter \"n\" is an integer, not a trigger (controller \"Cases\", object \"Panel\")"));
    EXPECT_TRUE(log.contains("Animator: parameter \"t\" is a trigger, not a bool (controller \"Cases\", object \"Panel\")"));
}

TEST(AnimatorContent, ScenesPlaceAnimatorsByClassAndControllerName) {
    AnimationWorld w;
    w.writeController("Cases", kCases);
    // One animator sits on a child that starts hidden, the other on a visible root object, both
    // with the same controller.
    w.writeScene("Stage", R"({ "objects": [
      { "name": "Root", "children": [
        { "name": "Hidden", "shown": false, "components": [ { "class": "Animator", "controller": "Cases" } ] } ] },
      { "name": "Shown", "components": [ { "class": "Animator", "controller": "Cases" } ] } ] })");
    w.world->loadScene("Stage");
    Animator* shown = w.world->find("Shown")->getComponent<Animator>();
    ASSERT_NE(shown, nullptr);
    shown->SetTrigger("t");
    w.run(1);
    EXPECT_EQ(shown->currentClipName(), "ByTrigger");

    // A panel's parameters may be set before it is first shown.
    Animator* hidden = w.world->find("Root")->findChild("Hidden")->getComponent<Animator>();
    // Only hiding rewinds an animator. Showing it for the first time keeps the 6, and the first
    // update after that takes the "greater than 5" transition.
    hidden->SetInteger("n", 6);
    hidden->object().setShown(true);
    w.run(1);
    EXPECT_EQ(hidden->currentClipName(), "IntAbove5");
}

}  // namespace
