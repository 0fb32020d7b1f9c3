/*
 * Computes the wolf's angles and offsets from a clip name and a time, using sines and simple
 * curves instead of stored keyframes. The clip name picks one function, which starts from a
 * default pose and sets only the parts that move. Nothing is remembered between calls; blending
 * two poses is a separate step for the caller.
 */
#include "engine/render/gl/wolf_pose.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kTau = 2.0f * std::numbers::pi_v<float>;

// Phase is in turns, so 0.25 starts at the peak. Whole cycles end where they began, which lets a
// looping clip repeat without a jump.
float wave(float t, float cycles, float phase = 0) { return std::sin(kTau * (t * cycles + phase)); }

// The edges must differ, since their distance is the divisor. The curve is flat at both ends: a
// quarter of the way gives about 0.16.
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
    // The small phase lags keep the two feet of a pair from moving as one.
    p.legs = {42.0f * wave(t, 1), 42.0f * wave(t, 1, 0.08f), -42.0f * wave(t, 1, 0.05f), -42.0f * wave(t, 1, 0.13f)};
    // The absolute value gives two rises per cycle and keeps the wolf from sinking.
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
    // A parabola, zero at both ends: 0.56 at t = 0.25 and the full 0.75 at t = 0.5.
    p.lift = 0.75f * 4.0f * t * (1 - t);
    p.pitch = 22.0f * (1 - 2 * t);
    const float tuck = std::sin(std::numbers::pi_v<float> * t);
    // Tuck goes 0, 1, 0 over the clip, so the front left leg swings from 55 to 20 and back to 55.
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
    // Diagonal legs share a sign and so paddle together.
    p.legs = {35.0f + flail, 30.0f - flail, -30.0f - flail, -35.0f + flail};
    p.headPitch = 10.0f;
    p.earBack = 45.0f;
    p.tailPitch = 45.0f + 5.0f * wave(t, 2);
    return p;
}

// Sits back and howls at the sky.
WolfPose howl(float t) {
    WolfPose p;
    // Rises over the first fifth, holds until 0.85 and is back to zero at the end, so the howl
    // starts and finishes in the default pose.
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
    // Replaces the idle wag. Four whole cycles start and end at zero, so it needs no envelope.
    p.tailYaw = 22.0f * wave(t, 4);
    // Adding 1 keeps the angle between 0 and 10, so the ears never tip forward.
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
    // Opposite signs make the paws alternate: at full strength one reaches 105 degrees while the
    // other drops to 35.
    p.legs = {70.0f * a + 35.0f * swipe, 70.0f * a - 35.0f * swipe, -25.0f * a, -25.0f * a};
    p.headPitch = -20.0f * a;
    p.jaw = 0.6f * a;
    p.earBack = 35.0f * a;
    p.tailPitch = 25.0f * a;
    return p;
}

float mix(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

WolfPose wolfPoseFor(std::string_view clip, float normalizedTime) {
    // Past the end the jump's parabola would turn negative: t = 1.2 would put the wolf 0.72 below
    // the ground.
    const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
    if (clip == "C_Run") return run(t);
    if (clip == "C_Jump_Run") return jump(t);
    if (clip == "C_Fall") return fall(t);
    if (clip == "C_Hawl") return howl(t);
    if (clip == "C_Idle03") return lookAbout(t);
    if (clip == "C_Attack_Claws") return clawAttack(t);
    return idle(t);
}

WolfPose easeTowards(const WolfPose& from, const WolfPose& to, float amount) {
    const float k = std::clamp(amount, 0.0f, 1.0f);
    // Every field is mixed by hand. One added to WolfPose but not here would fall back to its
    // default during a blend.
    WolfPose p;
    p.lift = mix(from.lift, to.lift, k);
    p.pitch = mix(from.pitch, to.pitch, k);
    p.pitchAtHips = mix(from.pitchAtHips, to.pitchAtHips, k);
    p.crouch = mix(from.crouch, to.crouch, k);
    p.breathe = mix(from.breathe, to.breathe, k);
    p.headPitch = mix(from.headPitch, to.headPitch, k);
    p.headYaw = mix(from.headYaw, to.headYaw, k);
    p.jaw = mix(from.jaw, to.jaw, k);
    p.earBack = mix(from.earBack, to.earBack, k);
    p.tailPitch = mix(from.tailPitch, to.tailPitch, k);
    p.tailYaw = mix(from.tailYaw, to.tailYaw, k);
    for (std::size_t i = 0; i < p.legs.size(); ++i) p.legs[i] = mix(from.legs[i], to.legs[i], k);
    return p;
}

}  // namespace engine
