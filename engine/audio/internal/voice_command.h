// What the game's thread tells the real-time mixer: one operation on one
// voice. Plain data, copied through the command queue.
#pragma once

#define PAWDO_INTERNAL_OF audio
#include "engine/internal_only.h"

#include <cstdint>

namespace engine {

class Clip;

struct VoiceCommand {
    enum class Kind : std::uint8_t {
        Play,    // start `clip` from `fromSeconds` (a sounding voice fades out first)
        Pause,   // fade out and hold the position
        Resume,  // go on from the held position
        Stop,    // fade out and let go of the clip
        Set,     // new gain, pan or loop for what plays
        Hold,    // the whole mix fades out and every voice holds (the game is covered)
        Release, // the mix goes on after a hold
    };
    Kind kind = Kind::Stop;
    std::uint16_t voice = 0;
    bool loop = false;
    float gain = 1;
    float pan = 0;               // -1 left .. 1 right
    const Clip* clip = nullptr;  // Play: kept alive by the sender until the mixer hands it back
    double fromSeconds = 0;      // Play
    std::uint32_t serial = 0;    // Play: told back once its first sample is out
};

}  // namespace engine
