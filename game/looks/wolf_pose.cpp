#include "game/looks/wolf_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>

namespace game {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

float wave(float t, float cycles, float phase = 0) { return std::sin(kTau * (t * cycles + phase)); }

float smoothstep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return t * t * (3 - 2 * t);
}

// Rises at the start of a one-shot clip and falls at its end.
float envelope(float t, float in, float out) { return smoothstep(0, in, t) * (1 - smoothstep(1 - out, 1, t)); }

// Breathing at rest: the chest swells, the head and tail drift.
WolfPose idle(float t) {
    WolfPose p;
    p.breathe = wave(t, 2);
    p.lift = -0.004f * (1 + wave(t, 2));
    p.headPitch = 2.0f * wave(t, 1);
    p.tailYaw = 8.0f * wave(t, 2);
    p.tailPitch = 4.0f * wave(t, 1, 0.25f);
    p.earBack = 3.0f * (1 + wave(t, 1, 0.4f));
    return p;
}

// Folds a leg's paw up while the leg swings forward (its recovery), so the
// paw clears the ground; `phase` is the leg's place in the stride.
float recoveryFold(float t, float phase, float degrees) { return degrees * std::max(0.0f, wave(t, 1, phase + 0.25f)); }

// A gallop: the front pair reaches while the back pair pushes, paws folding
// as each leg comes forward; the back rocks and the tail streams out.
WolfPose run(float t) {
    WolfPose p;
    constexpr std::array<float, 4> kPhase{0.0f, 0.08f, 0.55f, 0.63f};
    for (std::size_t i = 0; i < 4; ++i) {
        p.legs[i] = 44.0f * wave(t, 1, kPhase[i]);
        p.knees[i] = recoveryFold(t, kPhase[i], i < 2 ? 70.0f : 45.0f);
    }
    p.lift = 0.05f * std::abs(wave(t, 1, 0.1f));
    p.pitch = 5.0f * wave(t, 1, 0.25f);
    p.headPitch = -3.0f * wave(t, 1, 0.25f) - 4.0f;
    p.tailPitch = 24.0f + 6.0f * wave(t, 1);
    p.tailYaw = 6.0f * wave(t, 1, 0.3f);
    p.earBack = 25.0f;
    p.breathe = 0.5f * wave(t, 1);
    return p;
}

// Crouch, spring up and over (nose up leaving the ground, nose down coming
// in, legs tucked in the air), then land and give at the knees.
WolfPose jump(float t) {
    WolfPose p;
    const float air = std::clamp((t - 0.1f) / 0.72f, 0.0f, 1.0f);
    const float airborne = air > 0 && air < 1 ? 1.0f : 0.0f;
    const float takeOff = smoothstep(0, 0.05f, t) * (1 - smoothstep(0.05f, 0.1f, t));
    const float landing = smoothstep(0.8f, 0.88f, t) * (1 - smoothstep(0.88f, 1.0f, t));
    const float give = takeOff + landing;  // the knees give at take-off and landing
    p.lift = 0.75f * 4.0f * air * (1 - air);
    p.crouch = 0.08f * give;
    p.pitch = airborne * 22.0f * (1 - 2 * air);
    const float tuck = std::sin(std::numbers::pi_v<float> * air);
    p.legs = {55.0f - 30.0f * tuck, 50.0f - 30.0f * tuck, -50.0f + 25.0f * tuck, -45.0f + 25.0f * tuck};
    for (float& leg : p.legs) leg *= airborne + (1 - airborne) * 0.3f;
    const float fold = 60.0f * tuck + 50.0f * give;
    p.knees = {fold, fold, fold * 0.8f, fold * 0.8f};
    p.headPitch = -8.0f * (1 - 2 * air) - 10.0f * landing;
    p.tailPitch = 30.0f - 40.0f * air;
    p.earBack = 35.0f;
    return p;
}

// Dropping: legs spread to meet the ground, ears back, tail up.
WolfPose fall(float t) {
    WolfPose p;
    p.pitch = -14.0f;
    const float flail = 8.0f * wave(t, 2);
    p.legs = {35.0f + flail, 30.0f - flail, -30.0f - flail, -35.0f + flail};
    p.knees = {20.0f, 25.0f, 15.0f, 20.0f};
    p.headPitch = 10.0f;
    p.earBack = 45.0f;
    p.tailPitch = 45.0f + 5.0f * wave(t, 2);
    return p;
}

// Seated: the body turned up about the hips, the hind legs folded under it
// and the forelegs kept upright; `a` blends it in (0 standing, 1 seated).
void sitDown(WolfPose& p, float a, float bodyUp) {
    p.pitch = bodyUp * a;
    p.pitchAtHips = 1;
    p.crouch = 0.12f * a;
    p.legs = {-bodyUp * a, -bodyUp * a, 75.0f * a, 75.0f * a};
    p.knees = {0, 0, 95.0f * a, 95.0f * a};
}

// Sits back and howls at the sky.
WolfPose howl(float t) {
    WolfPose p;
    const float a = envelope(t, 0.2f, 0.15f);
    sitDown(p, a, 28.0f);
    p.headPitch = 42.0f * a + 3.0f * a * wave(t, 3);
    p.jaw = a * (0.8f + 0.2f * wave(t, 4));
    p.earBack = 15.0f * a;
    p.tailPitch = -15.0f * a;
    p.breathe = a;
    return p;
}

// Looks left and right, tail wagging.
WolfPose lookAbout(float t) {
    WolfPose p = idle(t);
    const float a = envelope(t, 0.1f, 0.15f);
    p.headYaw = 38.0f * a * wave(t, 1);
    p.headPitch += 6.0f * a * wave(t, 2);
    p.tailYaw = 22.0f * wave(t, 4);
    p.earBack = 5.0f * a * (1 + wave(t, 2));
    return p;
}

// Rears up and swipes with the front paws, claws curled.
WolfPose clawAttack(float t) {
    WolfPose p;
    const float a = envelope(t, 0.25f, 0.2f);
    const float swipe = a * wave(t, 3);
    p.pitch = 34.0f * a;
    p.pitchAtHips = 1;
    p.legs = {70.0f * a + 35.0f * swipe, 70.0f * a - 35.0f * swipe, -25.0f * a, -25.0f * a};
    p.knees = {50.0f * a - 30.0f * swipe, 50.0f * a + 30.0f * swipe, 20.0f * a, 20.0f * a};
    p.headPitch = -20.0f * a;
    p.jaw = 0.6f * a;
    p.earBack = 35.0f * a;
    p.tailPitch = 25.0f * a;
    return p;
}

// Sits down, beaten: head hung low, ears flat, tail still on the ground,
// breathing slowly. It settles in the first tenth and then holds.
WolfPose sit(float t) {
    WolfPose p;
    const float a = smoothstep(0, 0.1f, t);
    sitDown(p, a, 30.0f);
    p.breathe = 0.6f * wave(t, 1);
    p.headPitch = -18.0f * a + 2.0f * wave(t, 1);
    p.earBack = 50.0f * a;
    p.tailPitch = -25.0f * a;
    p.tailYaw = 25.0f * a;
    return p;
}

// Every channel of a WolfPose, in the order it packs into a ModelPose.
constexpr std::array<float WolfPose::*, 11> kScalars{
    &WolfPose::lift,    &WolfPose::pitch,   &WolfPose::pitchAtHips, &WolfPose::crouch,
    &WolfPose::breathe, &WolfPose::headPitch, &WolfPose::headYaw,   &WolfPose::jaw,
    &WolfPose::earBack, &WolfPose::tailPitch, &WolfPose::tailYaw};
static_assert(kScalars.size() + std::tuple_size_v<decltype(WolfPose::legs)> +
                  std::tuple_size_v<decltype(WolfPose::knees)> <=
              engine::kModelPoseChannels);

// The clips of the wolf's animator that have a pose of their own.
constexpr std::pair<std::string_view, WolfPose (*)(float)> kClipPoses[] = {
    {"C_Idle", idle}, {"C_Run", run},          {"C_Jump_Run", jump},           {"C_Fall", fall},
    {"C_Hawl", howl}, {"C_Idle03", lookAbout}, {"C_Attack_Claws", clawAttack}, {kWolfSitClip, sit},
};

engine::PoseFunction asModelPose(WolfPose (*pose)(float)) {
    return [pose](float t) { return packWolfPose(pose(t)); };
}

}  // namespace

engine::ModelPose packWolfPose(const WolfPose& pose) {
    engine::ModelPose packed;
    std::size_t channel = 0;
    for (float WolfPose::*scalar : kScalars) packed.channels[channel++] = pose.*scalar;
    for (float leg : pose.legs) packed.channels[channel++] = leg;
    for (float knee : pose.knees) packed.channels[channel++] = knee;
    return packed;
}

WolfPose unpackWolfPose(const engine::ModelPose& packed) {
    WolfPose pose;
    std::size_t channel = 0;
    for (float WolfPose::*scalar : kScalars) pose.*scalar = packed.channels[channel++];
    for (float& leg : pose.legs) leg = packed.channels[channel++];
    for (float& knee : pose.knees) knee = packed.channels[channel++];
    return pose;
}

void addWolfPoses(engine::ModelRegistry::Entry& wolf) {
    wolf.restPose(asModelPose(idle));
    for (const auto& [clip, pose] : kClipPoses) wolf.pose(std::string(clip), asModelPose(pose));
}

}  // namespace game
