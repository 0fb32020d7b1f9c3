// Poses an animator drives: a state's pose blended in over its transition's
// duration, layers stacked, and objects moved relative to their rest pose.
#include <gtest/gtest.h>

#include "tests/unit/animation_test_world.h"

namespace {

using animation_testing::AnimationWorld;
using engine::Animator;
using engine::Vec3;

// Both layers start in the first state they list. "Open" and "Bright" give no pose and so count as
// the neutral one: offset 0, scale 1, alpha 1. "Dim" is entered without a duration, so it has no
// blend to wait for.
constexpr const char* kPanel = R"({
  "parameters": [ { "name": "open", "type": "bool" }, { "name": "dim", "type": "bool" } ],
  "layers": [
    { "states": [
      { "clip": "Closed", "length": 0, "pose": { "offset": [0, -100], "scale": 0.5, "alpha": 0 },
        "transitions": [ { "to": "Open", "when": [ { "param": "open", "equals": true } ], "duration": 0.5 } ] },
      { "clip": "Open", "length": 0.5,
        "transitions": [ { "to": "Closed", "when": [ { "param": "open", "equals": false } ], "duration": 0.5 } ] } ] },
    { "states": [
      { "clip": "Bright", "length": 1,
        "transitions": [ { "to": "Dim", "when": [ { "param": "dim", "equals": true } ] } ] },
      { "clip": "Dim", "length": 1, "pose": { "offset": [10, 0], "alpha": 0.5 } } ] }
  ]
})";

TEST(AnimatorPose, AStatesPoseBlendsInOverTheTransitionAndAnInterruptedBlendTurnsBackFromWhereItWas) {
    AnimationWorld w;
    w.writeController("Panel", kPanel);
    Animator& panel = w.animator("Panel");
    EXPECT_FLOAT_EQ(panel.pose().alpha, 0.0f);
    panel.SetBool("open", true);
    // The update that fires a transition only enters the new state. The blend begins to advance
    // with the next update, so alpha is still 0 here.
    w.run(1, 0.125f);
    ASSERT_EQ(panel.currentClipName(), "Open");
    EXPECT_FLOAT_EQ(panel.pose().alpha, 0.0f) << "the blend starts where the pose was";
    // Two steps make 0.25 s of the 0.5 s blend, so each value stands halfway: scale 0.5 to 1 gives
    // 0.75, offset.y -100 to 0 gives -50.
    w.run(2, 0.125f);
    EXPECT_FLOAT_EQ(panel.pose().alpha, 0.5f);
    EXPECT_FLOAT_EQ(panel.pose().scale, 0.75f);
    EXPECT_FLOAT_EQ(panel.pose().offset.y, -50.0f);
    panel.SetBool("open", false);
    w.run(1, 0.125f);  // the opening goes on to 0.75 within this update, then the closing starts
    ASSERT_EQ(panel.currentClipName(), "Closed");
    EXPECT_FLOAT_EQ(panel.pose().alpha, 0.75f) << "closing mid-opening starts from the pose reached, not from open";
    // A quarter of the closing blend has passed: 0.75 * (1 - 0.25) = 0.5625. Starting from fully
    // open would give 0.75 instead.
    w.run(1, 0.125f);
    EXPECT_FLOAT_EQ(panel.pose().alpha, 0.5625f);
    // With the step before, this makes 0.625 s, more than the blend lasts, so the pose must stop
    // at its target and not overshoot.
    w.run(4, 0.125f);
    EXPECT_FLOAT_EQ(panel.pose().alpha, 0.0f);
    EXPECT_FLOAT_EQ(panel.pose().offset.y, -100.0f);
}

TEST(AnimatorPose, LayersStackOffsetsAddAndAlphasMultiply) {
    AnimationWorld w;
    w.writeController("Panel", kPanel);
    Animator& panel = w.animator("Panel");
    panel.SetBool("open", true);
    panel.SetBool("dim", true);
    // The first update starts both transitions and the other three give 0.75 s, enough to finish
    // the opening. Layer 0 is then neutral, so the result is Dim's own: alpha 1 * 0.5, x 0 + 10.
    w.run(4, 0.25f);
    EXPECT_FLOAT_EQ(panel.pose().alpha, 0.5f);
    EXPECT_FLOAT_EQ(panel.pose().offset.x, 10.0f);
    EXPECT_FLOAT_EQ(panel.pose().offset.y, 0.0f);
    EXPECT_FLOAT_EQ(panel.pose().scale, 1.0f);
}

TEST(AnimatorPose, AControllerWithPositionsAndTurnsMovesItsObjectFromWhereItWasPlaced) {
    AnimationWorld w;
    w.writeController("Gate", R"({
      "parameters": [ { "name": "open", "type": "trigger" } ],
      "layers": [ { "states": [
        { "clip": "Shut", "length": 0,
          "transitions": [ { "to": "Up", "when": [ { "param": "open" } ], "duration": 1 } ] },
        { "clip": "Up", "length": 1, "pose": { "position": [0, 2, 0], "rotation": [0, 90, 0] } } ] } ] })");
    engine::SceneObject& gate = w.world->createObject("Gate");
    gate.transform().setLocalPosition({1, 0, 3});
    gate.transform().setLocalEulerAngles({0, 90, 0});
    Animator& animator = gate.addComponent<Animator>("Gate");
    w.run(3, 0.25f);
    EXPECT_NEAR(glm::distance(gate.transform().localPosition(), Vec3(1, 0, 3)), 0.0f, 1e-5f) << "shut: at rest";
    animator.SetTrigger("open");
    // One update fires the trigger and two advance the one-second blend to 0.5, so half of the
    // pose's 2 units is added to the rest height of 0.
    w.run(3, 0.25f);
    EXPECT_NEAR(glm::distance(gate.transform().localPosition(), Vec3(1, 1, 3)), 0.0f, 1e-5f);
    w.run(4, 0.25f);
    EXPECT_NEAR(glm::distance(gate.transform().localPosition(), Vec3(1, 2, 3)), 0.0f, 1e-5f);
    EXPECT_NEAR(gate.transform().localEulerAngles().y, 180.0f, 1e-3f) << "turned on top of its rest rotation";
}

TEST(AnimatorPose, AControllerWithoutPositionsLeavesItsObjectAlone) {
    AnimationWorld w;
    w.writeController("Panel", kPanel);
    engine::SceneObject& object = w.world->createObject("Panel");
    Animator& panel = object.addComponent<Animator>("Panel");
    panel.SetBool("open", true);
    // Moving the object after its animator was added matters: an animator that wrote back an
    // earlier position would undo this.
    object.transform().setLocalPosition({4, 5, 6});
    w.run(3, 0.25f);
    EXPECT_EQ(object.transform().localPosition(), Vec3(4, 5, 6));
}

}  // namespace
