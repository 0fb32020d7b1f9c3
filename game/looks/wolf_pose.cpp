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

WolfPose idle(float t) {
    WolfPose p;
    p.breathe = wave(t, 2);
    p.headPitch = 2.0f * wave(t, 1);
    p.tailYaw = 8.0f * wave(t, 2);
    p.tailPitch = 4.0f * wave(t, 1, 0.25f);
    return p;
}

// A gallop: the front pair reaches while the back pair pushes.
WolfPose run(float t) {
    WolfPose p;
    p.legs = {42.0f * wave(t, 1), 42.0f * wave(t, 1, 0.08f), -42.0f * wave(t, 1, 0.05f), -42.0f * wave(t, 1, 0.13f)};
    p.lift = 0.05f * std::abs(wave(t, 1, 0.1f));
    p.pitch = 5.0f * wave(t, 1, 0.25f);
    p.headPitch = -3.0f * wave(t, 1, 0.25f) - 4.0f;
    p.tailPitch = 22.0f + 6.0f * wave(t, 1);
    p.tailYaw = 5.0f * wave(t, 1, 0.3f);
    p.earBack = 25.0f;
    p.breathe = 0.5f * wave(t, 1);
    return p;
}

// Up and over: nose up leaving the ground, nose down landing, legs tucked in the air.
WolfPose jump(float t) {
    WolfPose p;
    p.lift = 0.75f * 4.0f * t * (1 - t);
    p.pitch = 22.0f * (1 - 2 * t);
    const float tuck = std::sin(std::numbers::pi_v<float> * t);
    p.legs = {55.0f - 35.0f * tuck, 50.0f - 35.0f * tuck, -55.0f + 30.0f * tuck, -50.0f + 30.0f * tuck};
    p.headPitch = -8.0f * (1 - 2 * t);
    p.tailPitch = 30.0f - 40.0f * t;
    p.earBack = 35.0f;
    return p;
}

// Dropping: legs spread to meet the ground, ears back, tail up.
WolfPose fall(float t) {
    WolfPose p;
    p.pitch = -14.0f;
    const float flail = 8.0f * wave(t, 2);
    p.legs = {35.0f + flail, 30.0f - flail, -30.0f - flail, -35.0f + flail};
    p.headPitch = 10.0f;
    p.earBack = 45.0f;
    p.tailPitch = 45.0f + 5.0f * wave(t, 2);
    return p;
}

// Sits back and howls at the sky.
WolfPose howl(float t) {
    WolfPose p;
    const float a = envelope(t, 0.2f, 0.15f);
    p.pitch = 24.0f * a;
    p.pitchAtHips = 1;
    p.crouch = 0.06f * a;
    p.legs = {-20.0f * a, -20.0f * a, 65.0f * a, 65.0f * a};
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

// Rears up and swipes with the front paws.
WolfPose clawAttack(float t) {
    WolfPose p;
    const float a = envelope(t, 0.25f, 0.2f);
    const float swipe = a * wave(t, 3);
    p.pitch = 34.0f * a;
    p.pitchAtHips = 1;
    p.legs = {70.0f * a + 35.0f * swipe, 70.0f * a - 35.0f * swipe, -25.0f * a, -25.0f * a};
    p.headPitch = -20.0f * a;
    p.jaw = 0.6f * a;
    p.earBack = 35.0f * a;
    p.tailPitch = 25.0f * a;
    return p;
}

// Every channel of a WolfPose, in the order it packs into a ModelPose.
constexpr std::array<float WolfPose::*, 11> kScalars{
    &WolfPose::lift,    &WolfPose::pitch,   &WolfPose::pitchAtHips, &WolfPose::crouch,
    &WolfPose::breathe, &WolfPose::headPitch, &WolfPose::headYaw,   &WolfPose::jaw,
    &WolfPose::earBack, &WolfPose::tailPitch, &WolfPose::tailYaw};
static_assert(kScalars.size() + std::tuple_size_v<decltype(WolfPose::legs)> <= engine::kModelPoseChannels);

// The clips of the wolf's animator that have a pose of their own.
constexpr std::pair<std::string_view, WolfPose (*)(float)> kClipPoses[] = {
    {"C_Run", run},   {"C_Jump_Run", jump},     {"C_Fall", fall},
    {"C_Hawl", howl}, {"C_Idle03", lookAbout},  {"C_Attack_Claws", clawAttack},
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
    return packed;
}

WolfPose unpackWolfPose(const engine::ModelPose& packed) {
    WolfPose pose;
    std::size_t channel = 0;
    for (float WolfPose::*scalar : kScalars) pose.*scalar = packed.channels[channel++];
    for (float& leg : pose.legs) leg = packed.channels[channel++];
    return pose;
}

void addWolfPoses(engine::ModelRegistry::Entry& wolf) {
    wolf.restPose(asModelPose(idle));
    for (const auto& [clip, pose] : kClipPoses) wolf.pose(std::string(clip), asModelPose(pose));
}

}  // namespace game
